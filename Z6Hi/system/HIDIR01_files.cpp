// From a listed name to its file, and that file's size and date.
#include "Z6Hi/system/HIDIR01_files.h"

#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/system/HIDIR01.h"
#include "platform/runtime/directories.h"

namespace z6hi {
namespace {

constexpr char16_t kNoInformation[] = u" - ";

// A name without a dot takes the mask's extension from its first dot on: `C:\T\*.TTX` and "ABC"
// give `C:\T\ABC.TTX`. A mask without a dot adds nothing.
B_String letterPath(const B_String& mask, const B_String& name) {
  const B_String directory = directoryOf(mask);
  const B_String pattern = mask.midB(directory.len() + 1);
  return directory + name + (name.contains(u".") ? u"" : pattern.midB(endOfStem(pattern)));
}

// A name with a dot is a whole one; any other stands for the mask's wildcards.
B_String pathByWildcard(const B_String& mask, const B_String& name) {
  const int wildcard = mask.inStrB(mask.contains(u"*") ? u"*" : u"?");
  // Without a wildcard there is no place for the name, and the empty path tells the callers to
  // stop.
  if (wildcard == 0) return {};
  const B_String start = mask.leftB(wildcard - 1);
  if (name.contains(u".")) return directoryOf(start) + name;
  const int dot = F_hidir01_zeichenstelle2(mask);
  return start + name + (dot > 0 ? mask.midB(dot) : u"");
}

// Grouped by thousands while there is room for the dots.
B_String sizeText(std::int32_t size) {
  // 12345678 becomes "12.345.678" and just fits; 123456789 would need 11 characters and stays
  // without dots.
  constexpr int kWidth = 10;
  const B_String digits = digitsOf(size);
  B_String grouped = digits;
  for (int at = digits.len() - 3; at > 0; at -= 3) {
    grouped = grouped.leftB(at) + u"." + grouped.midB(at + 1);
  }
  return (grouped.len() <= kWidth ? grouped : digits).rightAligned(kWidth);
}

B_String dateAndTimeText(const FileInformation& file) {
  const auto blankFilled = [](short number) { return digitsOf(number).rightAligned(2); };
  const auto zeroFilled = [](short number) { return (u"0" + digitsOf(number)).rightB(2); };
  return blankFilled(file.day) + u"." + zeroFilled(file.month) + u"." + blankFilled(file.year) +
         u"   " + blankFilled(file.hour) + u"." + zeroFilled(file.minute);
}

}  // namespace

B_String directoryOf(const B_String& path) {
  // Without a separator the search gives npos, and adding 1 wraps it to 0, so the directory is
  // empty.
  return B_String(path.view().substr(0, path.view().find_last_of(u"\\/") + 1));
}

B_String upperCaseNameOf(const B_String& path) {
  return path.midB(directoryOf(path).len() + 1).uCase();
}

int endOfStem(const B_String& name) {
  return static_cast<int>(std::min(name.view().find(u'.'), name.view().size())) + 1;
}

B_String informationAbout(const B_String& path, short infomodus) {
  const ErrorLine line{38000020};
  const std::optional<FileInformation> file = P_getdateiinfo(path);
  if (!file) return kNoInformation;
  // Size and three blanks take 13 characters, so the date starts at 14. Without the size one blank
  // precedes it, which matches the heading that informationColumn cuts from character 13.
  return (infomodus == 1 ? sizeText(file->size) + u"   " : u" ") + dateAndTimeText(*file);
}

short F_hidir01_zeichenstelle2(const B_String& name) {
  const ErrorLine line{38000120};
  const int dot = static_cast<int>(name.view().rfind(u'.') + 1);
  // A dot inside a directory name does not count: in `A.B\FILE` the dot is at 2 but the directory
  // is 4 long, which gives 0.
  return saturated<short>(dot > directoryOf(name).len() ? dot : 0);
}

void P_hidir01_dateiname(const B_String& maske, const B_String& name, const short& kind,
                         B_String& path) {
  const ErrorLine line{38000010};
  path = kind == kLetterTexts ? letterPath(maske, name) : pathByWildcard(maske, name);
}

void P_hidir01_dateiinfo(const B_String& maske, const B_String& name, B_String& information,
                         const short& kind, const short& infomodus) {
  information = kNoInformation;
  B_String path;
  P_hidir01_dateiname(maske, name, kind, path);
  if (!path.empty()) information = informationAbout(path, infomodus);
}

}  // namespace z6hi
