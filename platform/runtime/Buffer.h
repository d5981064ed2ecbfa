// A record buffer on its way to or from the platform: one view that knows its extent.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

#include "basis/B_String.h"

// Memory that the platform reads a record into or writes one from. Empty by default.
using Buffer = std::span<std::byte>;
using ConstBuffer = std::span<const std::byte>;

// The characters of a string; its length stays as it is.
inline Buffer bufferOf(B_String& text) { return std::as_writable_bytes(text.chars()); }
inline ConstBuffer bufferOf(const B_String& text) { return std::as_bytes(std::span(text.view())); }

// The memory image of a record.
template <class Record>
requires std::is_trivially_copyable_v<Record>
auto bufferOf(Record& record) {
  const std::span<Record> one(&record, 1);
  if constexpr (std::is_const_v<Record>) {
    return std::as_bytes(one);
  } else {
    return std::as_writable_bytes(one);
  }
}

// The first `count` characters of a buffer.
inline Buffer firstCharacters(Buffer buffer, int count) {
  return buffer.first(std::min(buffer.size(), count * sizeof(char16_t)));
}

// Copies as many bytes as both have room for, and returns their number.
inline std::size_t copyWhatFits(ConstBuffer from, Buffer to) {
  const std::size_t count = std::min(from.size(), to.size());
  if (count > 0) std::memcpy(to.data(), from.data(), count);
  return count;
}

// The content of a buffer, taken as characters.
B_String textOf(ConstBuffer buffer);

// Fills a buffer with `text`, cut or padded with blanks.
void fillWithText(Buffer buffer, const B_String& text);
