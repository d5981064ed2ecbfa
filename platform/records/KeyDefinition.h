// The keys that a keyed file declares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "basis/B_String.h"

namespace platform {

struct KeySegment {
  enum class Kind {
    text,    // ordered by the characters' codes
    number,  // the image of a short, ordered by its value
    binary,  // a short in one character of the record; a key holds its image
  };

  Field field;
  Kind kind = Kind::text;

  int widthInKey() const { return kind == Kind::binary ? 2 : field.width(); }
};

struct KeyDefinition {
  std::vector<KeySegment> segments;
  bool allowsDuplicates = false;

  // Reads a definition such as "1-2 number, 3-13, duplicates": the segments by their character
  // positions in the record, in the key's order. Throws std::invalid_argument on anything else.
  static KeyDefinition parse(std::string_view text);

  // Writes the key of a record into `key`, which keeps its length. What the record is too short for
  // counts as blanks.
  void copyKey(std::u16string_view record, B_String& key) const;

  // Bytes that order as the key does. `key` is padded or cut to the key's length.
  std::string sortForm(const B_String& key) const;

  // What the index holds for a record: unique, with equal keys in the order of their positions.
  std::string indexEntry(std::u16string_view record, std::int32_t position) const;
};

}  // namespace platform
