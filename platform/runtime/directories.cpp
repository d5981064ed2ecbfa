/*
 * Lists the files that match a mask, answers whether one exists, and reads a file's size and time.
 * Names come from `filesIn`, pass through a `Mask` and are put in order by `sorted`. The process
 * has one scan: `B_dpathEx` with a mask fills it, and the form without one hands out its names and
 * drops it at the end. `B_anyFileMatches` keeps its last directory reading inside that scan, so
 * the reading goes when the scan does.
 */
#include "platform/runtime/directories.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/paths/DirectoryReader.h"
#include "platform/paths/paths.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/faults.h"

namespace platform {
namespace {

using View = std::u16string_view;

class Mask {
 public:
  explicit Mask(const B_String& text) {
    // Drops closing blanks and zeros. When nothing else is there, the search answers npos, and
    // npos + 1 is 0, so the mask becomes empty.
    const View whole = text.view().substr(0, text.view().find_last_not_of(View(u" \0", 2)) + 1);
    // The same step from npos to 0 marks a mask without a directory. For "DATA\*.txt" the split is
    // 5: directory "DATA\", pattern "*.TXT".
    const std::size_t split = whole.find_last_of(u"\\/") + 1;
    directory_ = split == 0 ? u"." : B_String(whole.substr(0, split));
    upper_ = B_String(whole.substr(split)).uCase();
    lower_ = upper_.lCase();
  }

  const B_String& directory() const { return directory_; }
  // What every matching name begins with, in upper case.
  View fixedStart() const { return upper_.view().substr(0, upper_.view().find_first_of(u"*?")); }

  // The pattern "README.*" is tried whole and then as "README".
  bool matches(View name) const {
    const View pattern = upper_.view();
    return startMatches(pattern.size(), name) ||
           (pattern.ends_with(u".*") && startMatches(pattern.size() - 2, name));
  }

 private:
  // Whether the first `length` characters of the pattern match. After a mismatch the last "*"
  // takes one more character; earlier ones never need to.
  bool startMatches(std::size_t length, View name) const {
    const View upper = upper_.view().substr(0, length);
    const View lower = lower_.view();
    std::size_t at = 0;
    std::size_t afterStar = 0;
    std::size_t starEnd = 0;
    for (std::size_t in = 0; in < name.size();) {
      const bool inPattern = at < length;
      if (inPattern && upper[at] == u'*') {
        // The star takes nothing at first. This position is at least 1, so 0 can mean that no star
        // has been met.
        afterStar = ++at;
        starEnd = in;
      } else if (inPattern &&
                 (upper[at] == u'?' || upper[at] == name[in] || lower[at] == name[in])) {
        ++at;
        ++in;
      } else if (afterStar > 0) {
        // With "A*BC" and "ABBC", the second B fails against C. The star then takes the first B,
        // and matching resumes at the B of the pattern.
        at = afterStar;
        in = ++starEnd;
      } else {
        return false;
      }
    }
    // The name is used up, so what remains of the pattern may hold nothing but stars.
    return upper.find_first_not_of(u'*', at) == View::npos;
  }

  B_String directory_;
  B_String upper_;
  B_String lower_;
};

std::vector<B_String> filesIn(const B_String& directory) {
  std::vector<B_String> names;
  for (DirectoryReader entry(resolvePath(directory).c_str()); entry.next();) {
    const std::string_view name = entry.name();
    // The test on raw bytes suffices, since no byte of a longer UTF-8 sequence is below 0x80.
    const bool holdsSeparator =
        std::ranges::any_of(name, [](char byte) { return byte == '|' || byte == '\\'; });
    if (entry.isRegularFile() && !holdsSeparator) names.push_back(fromUtf8(name));
  }
  return names;
}

// The sort keys begin after this common start, so that their eight characters fall where names
// differ. BILL001, BILL002 and BILX give 3.
std::size_t commonStartLength(const std::vector<B_String>& names) {
  View common = names.empty() ? View() : names.front().view();
  for (const B_String& name : names) {
    common = View(common.begin(), std::ranges::mismatch(common, name.view()).in1);
  }
  return common.size();
}

// Eight characters in one number that orders as they do, ties aside.
std::uint64_t sortKeyOf(View text) {
  std::uint64_t key = 0;
  bool exact = true;
  for (std::size_t at = 0; at < sizeof key; ++at) {
    const char16_t character = at < text.size() ? text[at] : u'\0';
    // From the first character of 0xFF or more, the rest of the key is 0xFF. Such names tie
    // instead of being ordered wrongly, and the full comparison decides.
    exact = exact && character < 0xFF;
    key = key << 8 | (exact ? character : 0xFF);
  }
  return key;
}

// Comparing the strings themselves would take several times as long as reading the directory.
std::vector<B_String> sorted(std::vector<B_String> names) {
  using Keyed = std::pair<std::uint64_t, B_String*>;
  const std::size_t skipped = commonStartLength(names);
  std::vector<Keyed> order;
  order.reserve(names.size());
  // The keys point into `names`, which must not grow or shrink until the strings have been moved
  // out.
  for (B_String& name : names) order.emplace_back(sortKeyOf(name.view().substr(skipped)), &name);
  std::ranges::sort(order, [](const Keyed& a, const Keyed& b) {
    return a.first != b.first ? a.first < b.first : a.second->view() < b.second->view();
  });
  std::vector<B_String> result;
  result.reserve(names.size());
  for (const Keyed& entry : order) result.push_back(std::move(*entry.second));
  return result;
}

struct Scan {
  std::vector<B_String> names;
  // Names before this index have been moved out and must not be read again.
  std::size_t delivered = 0;
  // The directory that B_anyFileMatches was last asked about, and its names: upper case, sorted.
  B_String askedDirectory{};
  std::vector<B_String> askedNames{};
};

// Made on first use and never destroyed, like every table of the platform.
std::optional<Scan>& scan() {
  static auto& table = *new std::optional<Scan>;
  return table;
}

std::vector<B_String> upperCaseNamesIn(const B_String& directory) {
  raiseInjectedFault(Call::plainFile);
  std::vector<B_String> names = filesIn(directory);
  for (B_String& name : names) name = name.uCase();
  // Sorted after the change of case, because `hasMatch` does a binary search over the upper-case
  // names.
  return sorted(std::move(names));
}

bool hasMatch(const std::vector<B_String>& upperCaseNames, const Mask& mask) {
  const View start = mask.fixedStart();
  // Names with the same beginning stand together, so for "BILL*.TXT" the walk covers just those
  // that start with "BILL". A mask that opens with a wildcard starts at the first name.
  for (auto name = std::ranges::lower_bound(upperCaseNames, start, {}, &B_String::view);
       name != upperCaseNames.end() && name->view().starts_with(start); ++name) {
    if (mask.matches(name->view())) return true;
  }
  return false;
}

}  // namespace

std::vector<B_String> matchingFiles(const B_String& mask) {
  const Mask sought(mask);
  std::vector<B_String> names = filesIn(sought.directory());
  std::erase_if(names, [&](const B_String& name) { return !sought.matches(name.view()); });
  return sorted(std::move(names));
}

void forgetDirectoryScan() { scan().reset(); }

}  // namespace platform

using namespace platform;

B_String B_dpathEx(const B_String& mask, bool searchOption) {
  // Dropped before anything can fail, so an error does not leave the former scan to be continued.
  scan().reset();
  raiseInjectedFault(Call::plainFile);
  scan() = Scan{matchingFiles(mask)};
  return B_dpathEx(searchOption);
}

B_String B_dpathEx(bool /*searchOption*/) {
  std::optional<Scan>& current = scan();
  if (current && current->delivered < current->names.size()) {
    return std::move(current->names[current->delivered++]);
  }
  // Later calls find no scan and go on answering "".
  current.reset();
  return {};
}

bool B_anyFileMatches(const B_String& mask) {
  const Mask sought(mask);
  std::optional<Scan>& current = scan();
  if (!current) return hasMatch(upperCaseNamesIn(sought.directory()), sought);
  // A mask's directory is never empty, so the first question of a scan differs from the initial
  // value and reads.
  if (current->askedDirectory != sought.directory()) {
    // The names are replaced before the directory is noted: if the reading raises an error, the
    // old pair still belongs together.
    current->askedNames = upperCaseNamesIn(sought.directory());
    current->askedDirectory = sought.directory();
  }
  return hasMatch(current->askedNames, sought);
}

std::optional<FileInformation> P_getdateiinfo(const B_String& path) {
  if (injectedStatus(Call::plainFile) != 0) return std::nullopt;
  struct stat status {};
  std::tm time{};
  // `stat` follows symbolic links; a directory or a device counts as no file.
  if (::stat(resolvePath(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      ::localtime_r(&status.st_mtime, &time) == nullptr) {
    return std::nullopt;
  }
  constexpr std::int64_t kLargestSize = std::numeric_limits<std::int32_t>::max();
  // `tm` counts months from 0 and years from 1900.
  return FileInformation{
      .size = static_cast<std::int32_t>(std::min<std::int64_t>(status.st_size, kLargestSize)),
      .day = static_cast<short>(time.tm_mday),
      .month = static_cast<short>(time.tm_mon + 1),
      .year = static_cast<short>(time.tm_year + 1900),
      .hour = static_cast<short>(time.tm_hour),
      .minute = static_cast<short>(time.tm_min)};
}
