#include "Z6Hi/system/DRZU201.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/system/mark_failures.h"
#include "platform/records/record_manager.h"

namespace z6hi {
namespace {

constexpr char16_t kModule[] = u"DRZU201";
constexpr int kUserTextLength = 12;

enum Mode : short { kOpenForRun = 0, kOpenForEachRead = 1 };

enum Mark : short {
  kNoMark,
  kKey,
  kCodeCharacter,
  kPassword,
  kName,
  kInProgram,
  kFlag,
  kNumber,
  kStation,
  kDefaultText,
};

// No guard owns the file: when the library is unloaded, the host's context may be gone already.
struct Run {
  short mode = kOpenForRun;
  bool holdsFileOpen = false;
  B_String positionBlock;
  B_String lastKey;  // of the record in the caller's buffer
};

// Has its one element while a run goes on.
B_Array<Run> runs;

void endRun() {
  for (Run& run : runs) {
    if (run.holdsFileOpen) closeUserFile(run.positionBlock);
  }
  runs.erase();
}

short failedWith(short status, const B_String& action) {
  logMarkFailure(kModule, u"Btrieve-Fehler beim " + action + u" Status = " + B_Str(status));
  return errorOfStatus(status);
}

short openFailedWith(short status) {
  return failedWith(status, u"\u2122ffnen von Datei < PROFIL0.INT >");
}

B_String keyOf(const B_String& userText) { return keyImageOf(userText.leftB(kUserCodeLength)); }

short readUser(Run& run, B_String& positionBlock, const B_String& userText, benutzerges& user) {
  run.lastKey = {};
  user.key = keyOf(userText);
  if (const short status = accessUser(btr::kGetEqual, positionBlock, user)) {
    return failedWith(status, u"Lesen von Schl\u0081ssel <" + keyImageOf(userText) + u">");
  }
  run.lastKey = user.key;
  return 0;
}

short loadUser(Run& run, const B_String& userText, benutzerges& user) {
  if (run.mode != kOpenForEachRead) return readUser(run, run.positionBlock, userText, user);
  UserFile file;
  if (file.status != btr::kOk) return openFailedWith(file.status);
  return readUser(run, file.positionBlock, userText, user);
}

template <class Array>
bool hasElement(const Array& array, int index) {
  return index >= array.lBound() && index <= array.uBound();
}

B_String fieldOf(const benutzerges& user, short mark, short index) {
  switch (mark) {
    case kKey:
      return user.key;
    case kCodeCharacter:
      return hasElement(user.code, index) ? B_Str(user.code(index)) : B_String();
    case kName:
      return user.name;
    case kInProgram:
      return user.inProgram;
    case kFlag:
      return hasElement(user.flags, index) ? user.flags(index).str() : B_String();
    case kNumber:
      return B_Str(user.number);
    case kStation:
      return user.station;
    default:
      return {};
  }
}

}  // namespace

short F_drzu201_init(const short& mode) {
  const ErrorLine line{94098010};
  endRun();
  runs.redim(1, 1);
  Run& run = runs(1);
  run.mode = mode;
  if (mode != kOpenForRun) return 0;
  if (const short status = openUserFile(run.positionBlock)) return openFailedWith(status);
  run.holdsFileOpen = true;
  return 0;
}

short F_drzu201_marke(const B_String& user, const short& i1, const short& i2, B_String& text,
                      B_Array<benutzerges>& records, const short& reload) {
  const ErrorLine line{94098020};
  Run& run = runs(1);
  const B_String userText = user.padded(kUserTextLength);
  if (reload != 0 || keyOf(userText) != run.lastKey) {
    if (const short error = loadUser(run, userText, records(1))) return error;
  }
  if (i1 < kNoMark || i1 > kDefaultText) return rejectMarkIndex(kModule, i1, i2);
  if (i1 != kNoMark) P_type201totextmarke(records, i1, i2, text, userText);
  return 0;
}

void P_drzu201_release(const short& /*unused*/) {
  const ErrorLine line{94098030};
  endRun();
}

void P_type201totextmarke(const B_Array<benutzerges>& records, const short& i1, const short& i2,
                          B_String& text, const B_String& defaultText) {
  const ErrorLine line{94098040};
  text = (i1 == kDefaultText ? defaultText : fieldOf(records(1), i1, i2)).trim();
}

}  // namespace z6hi
