// The files that the chooser lists, numbered from 1 over all its pages.
#pragma once

#include <optional>
#include <vector>

#include "basis/B_String.h"

namespace z6hi {

// How a file's name becomes the one that is shown, sorted and ticked.
struct NameCut {
  bool keepsWholeName = true;
  int start = 1;
  int leftOffBeforeDot = 0;

  std::u16string_view operator()(const B_String& fileName) const;
};

// The platform's directory scan, read one file ahead so that its end is known in time.
class DirectoryScan {
 public:
  struct Request {
    B_String mask;
    bool searchOption;
    NameCut cut;
    B_String companionPrefix;
    B_String companionSuffix;  // blank: no companion is asked for
  };

  explicit DirectoryScan(Request request) : request_(std::move(request)) {}

  // The names of at most `count` files from number `first` on. Going back starts the scan anew.
  std::vector<B_String> read(int first, int count);
  // Whether a file follows those that were read last.
  bool hasMore() const { return !next_.empty(); }

 private:
  // Moves on to the first listed file from this name of the scan on.
  void advanceFrom(B_String fileName);
  bool isListed(const B_String& fileName) const;

  Request request_;
  B_String next_;
  int nextNumber_ = 0;  // 0 before the scan has started
};

struct ListedFile {
  B_String name;
  B_String fileName;
};

class FileListing {
 public:
  FileListing() = default;
  // The record manager's list for a mask, held whole; empty when it cannot be had.
  FileListing(const B_String& mask, const NameCut& cut);
  // A directory, held in chunks of `chunkSize` files, a multiple of the page. It is sorted only
  // when one chunk holds it all.
  FileListing(DirectoryScan::Request request, int chunkSize);

  bool holdsPage(int page) const { return isHeldWhole() || chunkStartOf(page) == first_; }
  // Brings in the chunk of a page that is not held.
  void holdPage(int page) { holdChunk(chunkStartOf(page)); }
  // The file in a row of a page that is held; nothing for an empty row.
  std::optional<ListedFile> fileAt(int page, int row) const;

  // The number of the last file held.
  int count() const { return first_ - 1 + static_cast<int>(held_.size()); }
  // That number, or one more when a further file is known to follow.
  int knownCount() const { return count() + (hasMore_ ? 1 : 0); }
  bool isWholeDirectory() const { return scan_ && isHeldWhole(); }

  std::vector<B_String> heldNames() const;
  std::vector<B_String> allNames();

 private:
  bool isHeldWhole() const { return first_ == 1 && !hasMore_; }
  int chunkStartOf(int page) const;
  void holdChunk(int first);
  std::vector<B_String> namesOf(const std::vector<B_String>& fileNames) const;

  NameCut cut_;
  std::optional<DirectoryScan> scan_;
  int chunkSize_ = 0;
  std::vector<B_String> held_;  // file names
  int first_ = 1;               // the number of the first file held
  bool hasMore_ = false;
};

}  // namespace z6hi
