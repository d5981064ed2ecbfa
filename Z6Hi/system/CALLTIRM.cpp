#include "Z6Hi/system/CALLTIRM.h"

#include <algorithm>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/system/HIUSER02.h"
#include "platform/paths/paths.h"
#include "platform/screen/ZLayer.h"
#include "platform/services/programs.h"

namespace z6hi {
namespace {

using frmdw0calltirm = TextLines<5, 50>;
static_assert(sizeof(frmdw0calltirm) == 528);

B_String currentRight() {
  constexpr Field kSiblingProgramRight{57, 57};
  return dataArea(Area::rights)[kSiblingProgramRight];
}

// A field that was never written holds zeros, at the first of which a command line would end.
B_String withoutZeros(B_String field) {
  std::ranges::replace(field.chars(), u'\0', u' ');
  return field;
}

// One argument by the rules of Windows: a backslash escapes only when a quote follows the run that
// it belongs to.
B_String quoted(const B_String& value) {
  std::u16string argument = u"\"";
  std::size_t backslashes = 0;
  for (const char16_t character : value.view()) {
    if (character == u'"') argument.append(backslashes + 1, u'\\');
    backslashes = character == u'\\' ? backslashes + 1 : 0;
    argument += character;
  }
  return argument.append(backslashes, u'\\') + u'"';
}

B_String quotedSwitch(const B_String& name, const B_String& field) {
  return u" " + name + u" " + quoted(withoutZeros(field).rTrim());
}

B_String optionalSwitch(const B_String& name, const B_String& field) {
  return withoutZeros(field).isBlank() ? B_String() : quotedSwitch(name, field);
}

// Whether an unquoted value would change how the rest of the command line is read.
bool isUnsafe(const B_String& value) {
  if (value.view().find_first_of(u"\"\r\n") != std::u16string_view::npos) return true;
  B_String words = u" " + value.uCase();
  std::ranges::replace_if(
      words.chars(), [](char16_t character) { return character < u' '; }, u' ');
  return words.contains(u" /Z_");
}

bool startProgram(const uebcalltirmaufruf& call, Z_Error& errors) {
  const std::pair<B_String, B_String> switches[] = {{u"/Z_Fun", call.function},
                                                    {u"/Z_BBe", call.right},
                                                    {u"/Z_Auf", call.orderKey},
                                                    {u"/Z_Auf6", call.longOrderKey}};
  // The programs read the fields at their full widths, so nothing can be quoted here.
  B_String commandLine;
  for (const auto& [name, field] : switches) {
    if (isUnsafe(field)) {
      errors.AddError(u"Programm nicht gestartet: unzul\u201Essiger Wert f\u0081r " + name);
      return false;
    }
    commandLine += name + u" " + withoutZeros(field) + u" ";
  }
  const bool scans = call.function.str() == u"4" || call.function.str() == u"9";
  return ZLayer::GetMasterProcess()->StartProcess(scans ? u"Velorin32" : u"tirm32", commandLine,
                                                  errors);
}

}  // namespace

bool calltirm(B_Array<uebcalltirmaufruf>& records) {
  const ErrorLine line{40011010};
  if (!B_dpath(dataArea(Area::base) + u"UPGRERR.LCK").empty()) {
    const auto text = loadText<frmdw0calltirm>(u"CALLTIRM.bas0");
    showAlert({text.line(1), text.line(2), text.line(3), text.line(4), text.line(5)});
    return false;
  }
  F_calltirm_gebeparameterstring(records);
  Z_Error errors;
  const bool started = startProgram(records(1), errors);
  if (!started) ZGetActiveErrorHandler()->ReportError(errors);
  records(1).started = started ? 1 : 0;
  return started;
}

B_String F_calltirm_makeparameterstring(B_Array<uebcalltirmaufruf>& records) {
  const ErrorLine line{40011040};
  uebcalltirmaufruf& call = records(1);
  call.right = currentRight();
  return quotedSwitch(u"/Z_BKe", call.userCode) + optionalSwitch(u"/Z_BNa", call.userName) +
         u" /Z_BBe " + withoutZeros(call.right) + quotedSwitch(u"/Z_6Ver", call.version) +
         quotedSwitch(u"/Z_Dat", call.dataCode) + optionalSwitch(u"/Z_BPw", call.password);
}

B_String F_calltirm_gebeparameterstring(B_Array<uebcalltirmaufruf>& records) {
  const ErrorLine line{40011050};
  uebcalltirmaufruf& call = records(1);
  call.userCode = dataArea(Area::userCode);
  call.version = context().GetVersionS();
  B_Array<B_String> texts(kUserPassword, kUserStation);
  short status = 0;
  P_hiuser02_userinfoholen(call.userCode, texts, status);
  if (status == 0) {
    call.userName = texts(kUserName);
    call.password = texts(kUserPassword);
  }
  call.dataCode = MakeZUCodeStr();
  return F_calltirm_makeparameterstring(records);
}

}  // namespace z6hi
