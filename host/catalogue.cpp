#include "host/catalogue.h"

#include "Z6Hi/common/context.h"
#include "host/directories.h"
#include "host/stand_ins/stand_ins.h"
#include "platform/runtime/code_page.h"
#include "platform/services/administrators.h"
#include "platform/services/programs.h"

namespace host {
namespace {

// In quotes, so that blanks show; a control character as its code in angle brackets.
std::string quoted(const B_String& text) {
  std::string shown = "\"";
  // B_String counts from 1, so the loop includes len(); an empty text gives just the two quotes.
  for (int i = 1; i <= text.len(); ++i) {
    const B_String character = text.midB(i, 1);
    const int code = character.asc();
    // A tab, code 9, is shown as <9>, while a blank, code 32, stays as it is.
    shown += code < ' ' ? "<" + std::to_string(code) + ">" : platform::toUtf8(character);
  }
  return shown + "\"";
}

}  // namespace

Result::Result(std::string resultName, const B_String& text)
    : name(std::move(resultName)), value(quoted(text)) {}

Result::Result(std::string resultName, int number)
    : name(std::move(resultName)), value(std::to_string(number)) {}

const Screens& catalogue() {
  static const Screens kScreens = [] {
    Screens all;
    for (const Screens& some : {selectionScreens(), profileScreens(), constructionScreens(),
                                commercialScreens(), systemScreens()}) {
      all.insert(all.end(), some.begin(), some.end());
    }
    return all;
  }();
  return kScreens;
}

SampleSuite::SampleSuite(platform::Terminal& terminal, const std::filesystem::path& dataDirectory)
    : Platform(terminal, dataDirectory, textDirectory()) {
  // Returns a reference, so the assignments below write into the context's own array.
  const auto area = [&](z6hi::Area entry) -> B_String& {
    return context().GetBereichS()(static_cast<int>(entry));
  };
  area(z6hi::Area::station) = u"AV-01 ";
  area(z6hi::Area::userCode) = u"MEIER";
  area(z6hi::Area::rights) = B_Repeat(80, '1');
  context().GetVersionS() = u"HKAU";
  registerStandIns();
  platform::setAdministrators({u"ADLER"});
  platform::setProgramDirectory(dataDirectory / "programme");
}

}  // namespace host
