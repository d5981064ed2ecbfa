// The suite's characters: DOS code-page bytes, widened to 16 bits as Windows-1252 widens them.
// The byte 0x94 (ö) is therefore held as U+201D. A character's "code" is that byte.
#pragma once

#include <array>
#include <cstddef>

namespace basis {

// What Windows-1252 makes of the bytes 0x80 to 0x9F; all others keep their value.
inline constexpr std::array<char16_t, 32> kWidened = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character that holds a code-page byte.
constexpr char16_t characterOf(unsigned char code) {
  return code >= 0x80 && code < 0xA0 ? kWidened[code - 0x80] : code;
}

// The code of a character. One that holds no code-page byte is its own code.
constexpr int codeOf(char16_t character) {
  if (character <= 0xFF) return character;
  for (std::size_t i = 0; i < kWidened.size(); ++i) {
    if (kWidened[i] == character) return static_cast<int>(0x80 + i);
  }
  return character;
}

}  // namespace basis
