/*
 * Turns a mask into numbered file names and hands them out by page and row. The record manager's
 * list is held whole from the start; a directory comes in chunks from a scan that stays one listed
 * file ahead. Asking for an earlier chunk starts that scan again from the mask. Full file names
 * are held, and the cut is applied for sorting, for companions and on the way out. A page's chunk
 * must be held before its rows can be found.
 */
#include "Z6Hi/system/HIDIR01_listing.h"

#include <algorithm>
#include <limits>

#include "Z6Hi/system/HIDIR01_files.h"
#include "basis/B_Char.h"
#include "basis/B_Error.h"
#include "platform/records/record_manager.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/directories.h"

namespace z6hi {
namespace {

B_String recordManagersList(B_String mask) {
  B_String positionBlock;
  // The first call has no buffer and only yields the length in bytes; the second fills a string of
  // that size. Both share the position block.
  const btr::Result size = P_btrvfar(btr::kListFiles, positionBlock, {}, mask, 0);
  if (size.status != btr::kOk) return {};
  B_String list = B_Space(static_cast<int>(size.length / sizeof(char16_t)));
  B_String noKey;
  const btr::Result read = P_btrvfar(btr::kListFiles, positionBlock, bufferOf(list), noKey, 0);
  return read.status == btr::kOk ? list : B_String();
}

// The order of B_String, without a copy of each name.
bool comesBefore(std::u16string_view a, std::u16string_view b) {
  return std::ranges::lexicographical_compare(a, b, {}, basis::codeOf, basis::codeOf);
}

}  // namespace

std::u16string_view NameCut::operator()(const B_String& fileName) const {
  if (keepsWholeName) return fileName.view();
  if (start < 1) B_throw(kIllegalCall);
  // "TXKALK07.INT" with start 7 has its dot at 9, which leaves 2 characters, "07". The length must
  // not go below 0, since substr would take it for a huge count, and a start behind the name's end
  // would throw.
  const int length = std::max(endOfStem(fileName) - start - leftOffBeforeDot, 0);
  return fileName.view().substr(std::min(start - 1, fileName.len()), length);
}

std::vector<B_String> DirectoryScan::read(int first, int count) {
  // A scan only runs forwards. If the file read ahead is already number `first`, it goes on from
  // there.
  if (nextNumber_ == 0 || nextNumber_ > first) {
    nextNumber_ = 0;
    advanceFrom(B_dpathEx(request_.mask, request_.searchOption));
  }
  std::vector<B_String> files;
  while (hasMore() && std::ssize(files) < count) {
    if (nextNumber_ >= first) files.push_back(std::move(next_));
    advanceFrom(B_dpathEx(request_.searchOption));
  }
  return files;
}

void DirectoryScan::advanceFrom(B_String fileName) {
  // Only listed files are counted, so one without its companion leaves no gap in the numbers.
  ++nextNumber_;
  next_ = std::move(fileName);
  while (hasMore() && !isListed(next_)) next_ = B_dpathEx(request_.searchOption);
}

bool DirectoryScan::isListed(const B_String& fileName) const {
  return request_.companionSuffix.isBlank() ||
         B_anyFileMatches(request_.companionPrefix + B_String(request_.cut(fileName)).rTrim() +
                          request_.companionSuffix.rTrim());
}

FileListing::FileListing(const B_String& mask, const NameCut& cut)
    : cut_(cut), held_(StringToTokenList(recordManagersList(mask), u'|')) {
  std::erase_if(held_, [](const B_String& fileName) { return fileName.isBlank(); });
}

FileListing::FileListing(DirectoryScan::Request request, int chunkSize)
    : cut_(request.cut), scan_(std::in_place, std::move(request)), chunkSize_(chunkSize) {
  holdChunk(1);
  if (isHeldWhole() && !std::ranges::is_sorted(held_, comesBefore, cut_)) {
    // Files whose cut names are equal stay in the order of the scan.
    std::ranges::stable_sort(held_, comesBefore, cut_);
  }
}

int FileListing::chunkStartOf(int page) const {
  // The division must come before the multiplication. With chunks of 105, page 7 gives 90 / 105 =
  // 0 and starts at 1, page 8 gives 1 and starts at 106.
  return (page - 1) * kFilesPerPage / chunkSize_ * chunkSize_ + 1;
}

void FileListing::holdChunk(int first) {
  held_.clear();
  held_ = scan_->read(first, chunkSize_);
  first_ = first;
  hasMore_ = scan_->hasMore();
}

std::optional<ListedFile> FileListing::fileAt(int page, int row) const {
  const int number = (page - 1) * kFilesPerPage + row;
  if (number < first_ || number > count()) return std::nullopt;
  const B_String& fileName = held_[number - first_];
  return ListedFile{B_String(cut_(fileName)), fileName};
}

std::vector<B_String> FileListing::namesOf(const std::vector<B_String>& fileNames) const {
  std::vector<B_String> names;
  names.reserve(fileNames.size());
  for (const B_String& fileName : fileNames) names.emplace_back(cut_(fileName));
  return names;
}

std::vector<B_String> FileListing::heldNames() const { return namesOf(held_); }

std::vector<B_String> FileListing::allNames() {
  // Reading everything moves the scan but not the held chunk, so the current page stays valid.
  return isHeldWhole() ? heldNames() : namesOf(scan_->read(1, std::numeric_limits<int>::max()));
}

}  // namespace z6hi
