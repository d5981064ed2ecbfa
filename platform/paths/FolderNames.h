// The names of one folder, found without regard to case. For use inside the platform only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a name is found by without regard to case: its upper case as the suite's characters
// (`fromUtf8`), in UTF-8 (`toUtf8`). Names that differ only in case, or only in characters that the
// code page lacks, have the same; so do names that the code page reads alike, such as the control
// code 0x1E and the symbol that it shows, ▲.
std::string upperCaseOf(std::string_view name);

// Whether two names have the same upper case.
bool haveSameUpperCase(std::string_view one, std::string_view other);

// A set of names of up to 255 bytes, as a folder holds them, in little memory: each name's bytes
// once, behind a byte of its length, and a table of 8 bytes a slot with open addressing by the hash
// of the upper case, at most three quarters full. Removed names leave their bytes until a growth of
// the table, or until they are as many as the kept ones, packs the bytes again.
class FolderNames {
 public:
  // Gives back the room that the bytes of the names grew by, once a reading is done.
  void shrinkToFit();

  // Adding a name that is there, or removing one that is not, changes nothing.
  void add(std::string_view name);
  void remove(std::string_view name);
  bool contains(std::string_view name) const;

  // The name that `name` stands for: itself, or else the lowest in byte order of those that have
  // its upper case, so that the choice is stable; empty when there is none.
  std::string_view match(std::string_view name) const;

  std::size_t size() const { return count_; }
  // What the set holds on the heap.
  std::size_t bytes() const { return text_.capacity() + slots_.capacity() * sizeof(Slot); }

  std::vector<std::string> names() const;

 private:
  struct Slot {
    std::uint32_t offset;  // of the name's length byte in text_, or one of the marks below
    std::uint32_t hash;    // of the upper case
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::uint32_t kRemoved = UINT32_MAX - 1;

  std::string_view nameAt(std::uint32_t offset) const {
    return {text_.data() + offset + 1, static_cast<unsigned char>(text_[offset])};
  }
  // Calls `visit` with each kept name of that hash, until it returns true.
  template <class Visit>
  void probe(std::uint32_t hash, Visit&& visit) const;
  void rebuild(std::size_t names);

  std::string text_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  std::size_t removed_ = 0;       // slots marked removed
  std::size_t removedBytes_ = 0;  // of text_ that no slot points to
};

}  // namespace platform
