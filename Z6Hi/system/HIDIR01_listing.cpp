#include "Z6Hi/system/HIDIR01_listing.h"

#include <algorithm>
#include <limits>

#include "Z6Hi/system/HIDIR01_files.h"
#include "platform/records/record_manager.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/directories.h"

namespace z6hi {
namespace {

B_String recordManagersList(B_String mask) {
  B_String positionBlock;
  const btr::Result size = P_btrvfar(btr::kListFiles, positionBlock, {}, mask, 0);
  if (size.status != btr::kOk) return {};
  B_String list = B_Space(static_cast<int>(size.length / sizeof(char16_t)));
  B_String noKey;
  const btr::Result read = P_btrvfar(btr::kListFiles, positionBlock, bufferOf(list), noKey, 0);
  return read.status == btr::kOk ? list : B_String();
}

std::vector<B_String> namesOf(const std::vector<ListedFile>& files) {
  std::vector<B_String> names(files.size());
  std::ranges::transform(files, names.begin(), &ListedFile::name);
  return names;
}

}  // namespace

ListedFile NameCut::operator()(B_String fileName) const {
  B_String name =
      keepsWholeName
          ? fileName
          : fileName.midB(start, std::max(endOfStem(fileName) - start - leftOffBeforeDot, 0));
  return {std::move(name), std::move(fileName)};
}

std::vector<ListedFile> DirectoryScan::read(int first, int count) {
  if (nextNumber_ == 0 || nextNumber_ > first) {
    nextNumber_ = 0;
    advanceFrom(B_dpathEx(request_.mask, request_.searchOption));
  }
  std::vector<ListedFile> files;
  while (next_ && std::ssize(files) < count) {
    if (nextNumber_ >= first) files.push_back(std::move(*next_));
    advanceFrom(B_dpathEx(request_.searchOption));
  }
  return files;
}

void DirectoryScan::advanceFrom(B_String fileName) {
  ++nextNumber_;
  while (!fileName.empty()) {
    next_ = request_.cut(std::move(fileName));
    if (isListed(*next_)) return;
    fileName = B_dpathEx(request_.searchOption);
  }
  next_.reset();
}

bool DirectoryScan::isListed(const ListedFile& file) const {
  return request_.companionSuffix.isBlank() ||
         B_anyFileMatches(request_.companionPrefix + file.name.rTrim() +
                          request_.companionSuffix.rTrim());
}

FileListing::FileListing(const B_String& mask, const NameCut& cut) {
  for (B_String& fileName : StringToTokenList(recordManagersList(mask), u'|')) {
    if (!fileName.isBlank()) held_.push_back(cut(std::move(fileName)));
  }
}

FileListing::FileListing(DirectoryScan::Request request, int chunkSize)
    : scan_(std::in_place, std::move(request)), chunkSize_(chunkSize) {
  holdChunk(1);
  if (isHeldWhole() && !std::ranges::is_sorted(held_, {}, &ListedFile::name)) {
    std::ranges::stable_sort(held_, {}, &ListedFile::name);
  }
}

void FileListing::holdPage(int page) {
  if (isHeldWhole()) return;
  const int first = (page - 1) * kFilesPerPage / chunkSize_ * chunkSize_ + 1;
  if (first != first_) holdChunk(first);
}

void FileListing::holdChunk(int first) {
  held_.clear();
  held_ = scan_->read(first, chunkSize_);
  first_ = first;
  hasMore_ = scan_->hasMore();
}

const ListedFile* FileListing::fileAt(int page, int row) const {
  const int number = (page - 1) * kFilesPerPage + row;
  return number >= first_ && number <= count() ? &held_[number - first_] : nullptr;
}

std::vector<B_String> FileListing::heldNames() const { return namesOf(held_); }

std::vector<B_String> FileListing::allNames() {
  return isHeldWhole() ? heldNames() : namesOf(scan_->read(1, std::numeric_limits<int>::max()));
}

}  // namespace z6hi
