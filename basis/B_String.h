// The runtime's string: 16-bit characters (see B_Char.h) with value semantics.
// Positions count from 1.
#pragma once

#include <compare>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// A run of characters inside a record or key, by its first and last position.
struct Field {
  int first;
  int last;

  constexpr int width() const { return last - first + 1; }
};

class B_String {
 public:
  B_String() = default;
  B_String(const char16_t* text) : chars_(text) {}
  B_String(std::u16string text) : chars_(std::move(text)) {}
  explicit B_String(std::u16string_view text) : chars_(text) {}

  int len() const { return static_cast<int>(chars_.size()); }
  bool empty() const { return chars_.empty(); }
  // True when there is nothing but blanks, or nothing at all.
  bool isBlank() const { return chars_.find_first_not_of(u' ') == std::u16string::npos; }

  // Substrings. What lies past the end is left out; a start below 1 or a negative count is
  // error 5.
  B_String leftB(int count) const { return midB(1, count); }
  B_String rightB(int count) const;
  B_String midB(int start) const { return midB(start, len()); }
  B_String midB(int start, int count) const;
  B_String operator[](Field field) const { return midB(field.first, field.width()); }

  // Overwrites characters in place, as many as `text` has and as fit. A start outside the string
  // is error 5.
  void setMid(int start, const B_String& text);
  // Replaces the content but keeps the length: `text` is cut or padded with blanks.
  void lSet(const B_String& text) { *this = text.padded(len()); }

  // The position of `sought` at or after `start`, or 0. An empty text is found at `start`.
  int inStrB(const B_String& sought, int start = 1) const;
  bool contains(const B_String& sought) const { return inStrB(sought) > 0; }
  bool startsWith(const B_String& prefix) const;

  // Trimming removes blanks only.
  B_String trim() const { return lTrim().rTrim(); }
  B_String lTrim() const;
  B_String rTrim() const;

  // Exactly `width` characters: the start of the text followed by blanks.
  B_String padded(int width) const;
  // Exactly `width` characters: the end of the text preceded by blanks.
  B_String rightAligned(int width) const;

  // Case conversion covers A to Z and the three umlauts.
  B_String uCase() const;
  B_String lCase() const;

  // The decimal number that the text begins with, leading blanks skipped; 0 when there is none.
  double val() const;
  // The code of the first character. An empty string is error 5.
  int asc() const;

  std::u16string_view view() const { return chars_; }
  std::span<char16_t> chars() { return chars_; }

  B_String& operator+=(const B_String& tail) {
    chars_ += tail.chars_;
    return *this;
  }

 private:
  std::u16string chars_;
};

inline B_String operator+(B_String head, const B_String& tail) { return std::move(head += tail); }

// Strings compare and order by their characters' codes.
bool operator==(const B_String& a, const B_String& b);
std::weak_ordering operator<=>(const B_String& a, const B_String& b);

// The one character with this code (0 to 255).
B_String B_Chr(int code);
// `count` times the character with this code.
B_String B_Repeat(int count, int code);
// `count` blanks.
inline B_String B_Space(int count) { return B_Repeat(count, ' '); }
