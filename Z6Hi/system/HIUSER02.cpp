#include "Z6Hi/system/HIUSER02.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/common/screen_texts.h"
#include "platform/records/record_manager.h"
#include "platform/services/administrators.h"
#include "platform/services/programs.h"

namespace z6hi {
namespace {

using AlertText = TextLines<3, 50>;
static_assert(sizeof(AlertText) == 328);

constexpr short kNotCleared = -1;
constexpr short kLoggedOut = -1;

const B_String& currentUser() { return dataArea(Area::userCode); }

B_String keyOfUser(const B_String& userCode) {
  return keyImageOf((userCode.isBlank() ? currentUser() : userCode).padded(kUserCodeLength));
}

template <int Length>
B_String charactersOf(const B_TxD_Array<short, 1, Length>& codes) {
  B_String text;
  for (const short code : codes) text += B_Chr(code);
  return text;
}

bool isSet(const B_String& inProgramFlag) { return inProgramFlag.val() != 0; }

bool isCurrentUser(const B_String& code) {
  return code.rTrim().uCase() == currentUser().rTrim().uCase();
}

void describeUser(const benutzerges& user, B_Array<B_String>& texts) {
  B_String flags;
  for (const auto& flag : user.flags) flags += flag;
  texts(kUserPassword) = charactersOf(user.password);
  texts(kUserName) = user.name;
  texts(kUserInProgram) = user.inProgram;
  texts(kUserFlags) = flags.rTrim();
  texts(kUserStation) = user.station;
}

short checkLogin() {
  constexpr short kSwitchedOff = -2;
  if (numberArea(NumberArea::loginCheck) == kSwitchedOff) return 0;
  B_Array<B_String> texts(0, kUserStation);
  short status = 0;
  P_hiuser02_userinfoholen({}, texts, status);
  if (status != 0) return status;
  const bool isHere = texts(kUserStation).rTrim() == dataArea(Area::station).rTrim();
  return isHere && isSet(texts(kUserInProgram)) ? short{0} : kLoggedOut;
}

void P_hiuser02_adminpruefen(short& notAdministrator, short& queryFailed) {
  const ErrorLine line{403082100};
  notAdministrator = 0;
  queryFailed = 0;
  bool isAdministrator = false;
  if (!GetAdminMode(isAdministrator, currentUser())) queryFailed = 1;
  if (!isAdministrator) notAdministrator = 1;
}

void showAdministratorAlert(const B_String& section, const B_String& lead = {}) {
  const auto lines = loadText<AlertText>(section).line;
  showAlert({lead + lines(1).str().rTrim(), lines(2).str().rTrim(), lines(3).str().rTrim()});
}

}  // namespace

void P_hiuser02_benutzereintragloeschen(const B_String& userCode, short& status) {
  const ErrorLine line{403082010};
  status = kNotCleared;
  B_Array<benutzerges> records(1, 1);
  UserFile file;
  if (file.status == btr::kOk) {
    P_hiuser02_benutzerloeschen(file.positionBlock, userCode, records, status);
  }
}

void P_hiuser02_benutzerloeschen(B_String& positionBlock, const B_String& userCode,
                                 B_Array<benutzerges>& records, short& status) {
  const ErrorLine line{403082020};
  status = kNotCleared;
  benutzerges& user = records(1);
  user.key = keyOfUser(userCode);
  // After a failed read the file still stands on some other record, which an update would replace.
  if (accessUser(btr::kGetEqual + btr::kNoWaitLock, positionBlock, user) != btr::kOk) return;
  user.inProgram = u"0";
  if (accessUser(btr::kUpdate, positionBlock, user) == btr::kOk) status = 0;
}

void P_hiuser02_gebeuserimprogramm(short& count, short& error, B_Array<B_String>& lines) {
  const ErrorLine line{403082030};
  try {
    lines.redim(0, 1);
    count = 0;
    error = 0;
    UserFile file;
    if (file.status != btr::kOk) {
      error = errorOfStatus(file.status);
      return;
    }
    benutzerges user;
    short status = accessUser(btr::kGetFirst, file.positionBlock, user);
    for (; status == btr::kOk; status = accessUser(btr::kGetNext, file.positionBlock, user)) {
      const B_String code = charactersOf(user.code);
      if (isCurrentUser(code) || !isSet(user.inProgram)) continue;
      lines.pRedim(0, ++count);
      lines(count) = code + u"  " + user.name;
    }
    if (status != btr::kEndOfFile) error = errorOfStatus(status);
  } catch (RuntimeError number) {
    error = static_cast<short>(number);
    reportError();
  }
}

void P_hiuser02_userimprogramm(short& notAdministrator, short& queryFailed, const short& show) {
  const ErrorLine line{403082040};
  P_hiuser02_adminpruefen(notAdministrator, queryFailed);
  if (show == 0) return;
  if (queryFailed != 0) {
    showAdministratorAlert(u"HIUSER02.bas0", u"(" + digitsOf(queryFailed) + u") ");
  } else if (notAdministrator > 0) {
    showAdministratorAlert(u"HIUSER02.bas1");
  }
}

void P_hiuser02_userinfoholen(const B_String& userCode, B_Array<B_String>& texts, short& status) {
  const ErrorLine line{403082050};
  try {
    status = 0;
    UserFile file;
    benutzerges user;
    user.key = keyOfUser(userCode);
    const short found = file.status == btr::kOk
                            ? accessUser(btr::kGetEqual, file.positionBlock, user)
                            : file.status;
    if (found == btr::kOk) {
      describeUser(user, texts);
    } else {
      status = errorOfStatus(found);
    }
  } catch (RuntimeError number) {
    status = static_cast<short>(number);
    reportError();
  }
}

void P_hiuser02_userkey(B_String& key, const B_String& userCode) {
  const ErrorLine line{403082060};
  key = {};  // so one variable passed for both stands for the current user
  key = keyOfUser(userCode);
}

void P_hiuser02_usernochimprogramm(short& result, const short& mode, const B_String& program) {
  constexpr short kStartsProgram = 1;
  constexpr short kAlertMode = 2;
  const ErrorLine line{403082070};
  try {
    result = checkLogin();
  } catch (RuntimeError number) {
    result = static_cast<short>(number);
  }
  if (result == 0) return;
  try {
    const auto text = loadText<AlertText>(u"HPTMENU0.bas2");
    showAlert({text.line(1), text.line(2), text.line(3)}, kAlertMode);
    if (mode == kStartsProgram) P_progmitrunaufrufen(program);
  } catch (RuntimeError number) {
    result = static_cast<short>(number);
  }
}

}  // namespace z6hi
