/*
 * Cuts, searches, trims, converts and compares the runtime's strings. Positions count from 1
 * outside and from 0 in the underlying string, so the methods shift by one where they touch it.
 * Search and comparison go by character code, whereas case conversion looks for the exact 16-bit
 * character.
 */
#include "basis/B_String.h"

#include <algorithm>
#include <charconv>

#include "basis/B_Char.h"
#include "basis/B_Error.h"

using basis::characterOf;
using basis::codeOf;

namespace {

// U+0094 and U+201D both have the code 0x94 and so count as equal.
bool sameCode(char16_t a, char16_t b) { return a == b || codeOf(a) == codeOf(b); }

// The two lists are paired by position, so they must keep the same length and order.
constexpr std::u16string_view kLowerCase = u"abcdefghijklmnopqrstuvwxyz\x201E\x201D\x0081";
constexpr std::u16string_view kUpperCase = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\x017D\x2122\x0161";

B_String translated(std::u16string text, std::u16string_view from, std::u16string_view to) {
  for (char16_t& character : text) {
    if (const auto at = from.find(character); at != std::u16string_view::npos) character = to[at];
  }
  return text;
}

}  // namespace

B_String B_String::rightB(int count) const {
  if (count < 0) B_throw(kIllegalCall);
  // A count beyond the length gives the whole text: for "AB" and 5 the start is max(-3, 0) + 1 =
  // 1.
  return midB(std::max(len() - count, 0) + 1);
}

B_String B_String::midB(int start, int count) const {
  if (start < 1 || count < 0) B_throw(kIllegalCall);
  // The test for the end comes first because substr throws when its offset lies past the end.
  return start > len() ? B_String() : B_String(view().substr(start - 1, count));
}

void B_String::setMid(int start, const B_String& text) {
  if (start < 1 || start > len()) B_throw(kIllegalCall);
  // "XYZ" set into "ABCDE" at 4 has room for min(3, 2) = 2 characters and gives "ABCXY".
  const int count = std::min(text.len(), len() - start + 1);
  chars_.replace(start - 1, count, text.chars_, 0, count);
}

int B_String::inStrB(const B_String& sought, int start) const {
  if (start < 1) B_throw(kIllegalCall);
  if (start > len()) return 0;
  const auto found = std::search(chars_.begin() + (start - 1), chars_.end(), sought.chars_.begin(),
                                 sought.chars_.end(), sameCode);
  return found == chars_.end() ? 0 : static_cast<int>(found - chars_.begin()) + 1;
}

bool B_String::startsWith(const B_String& prefix) const { return leftB(prefix.len()) == prefix; }

B_String B_String::lTrim() const {
  return chars_.substr(std::min(chars_.find_first_not_of(u' '), chars_.size()));
}

// With nothing but blanks the search returns npos, and npos + 1 wraps to 0, which leaves an empty
// text.
B_String B_String::rTrim() const { return chars_.substr(0, chars_.find_last_not_of(u' ') + 1); }

B_String B_String::padded(int width) const {
  // leftB also rejects a negative width, before resize could take it for a huge one.
  B_String result = leftB(width);
  result.chars_.resize(width, u' ');
  return result;
}

// For "42" and width 5 this cuts the last 5 of 7 characters: three blanks and "42".
B_String B_String::rightAligned(int width) const { return (B_Space(width) + *this).rightB(width); }

B_String B_String::uCase() const { return translated(chars_, kLowerCase, kUpperCase); }

B_String B_String::lCase() const { return translated(chars_, kUpperCase, kLowerCase); }

double B_String::val() const {
  std::string number;
  for (const B_String text = lTrim(); const char16_t character : text.chars_) {
    if (std::u16string_view(u"0123456789+-.eE").find(character) == std::u16string_view::npos) break;
    number += static_cast<char>(character);
  }
  // from_chars accepts no leading plus sign. It reads the longest valid start, so "12-3" gives 12,
  // and `value` stays 0 when there is none.
  const char* first = number.data() + (number.starts_with('+') ? 1 : 0);
  double value = 0;
  std::from_chars(first, number.data() + number.size(), value);
  return value;
}

int B_String::asc() const {
  if (empty()) B_throw(kIllegalCall);
  return codeOf(chars_.front());
}

bool operator==(const B_String& a, const B_String& b) {
  return std::ranges::equal(a.view(), b.view(), sameCode);
}

std::weak_ordering operator<=>(const B_String& a, const B_String& b) {
  return std::lexicographical_compare_three_way(
      a.view().begin(), a.view().end(), b.view().begin(), b.view().end(),
      [](char16_t x, char16_t y) { return codeOf(x) <=> codeOf(y); });
}

B_String B_Chr(int code) { return B_Repeat(1, code); }

B_String B_Repeat(int count, int code) {
  if (count < 0 || code < 0 || code > 255) B_throw(kIllegalCall);
  return std::u16string(count, characterOf(static_cast<unsigned char>(code)));
}
