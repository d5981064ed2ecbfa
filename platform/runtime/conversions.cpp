/*
 * Turns numbers into decimal text or byte images, reads the images back, and splits texts. The
 * public functions for numbers choose a type and, for floating point, a precision; the templates
 * do the work.
 */
#include "platform/runtime/conversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include "basis/B_Char.h"
#include "basis/B_Error.h"

static_assert(std::endian::native == std::endian::little, "images are the numbers' own bytes");

namespace {

template <class Number, class... Format>
B_String signedText(Number value, Format... format) {
  std::array<char, 32> digits{};
  char* const end =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, format...).ptr;
  // `to_chars` writes a small exponent letter, so 1e20 as a double ends as " 1E+20".
  const B_String text = B_String(std::u16string(digits.data(), end)).uCase();
  return digits.front() == '-' ? text : u" " + text;
}

template <class Number>
using BytesOf = std::array<unsigned char, sizeof(Number)>;

template <class Number>
B_String imageOf(Number value) {
  // The short 258 is 0x0102 and becomes the characters 2 and 1.
  const auto bytes = std::bit_cast<BytesOf<Number>>(value);
  return std::u16string(bytes.begin(), bytes.end());
}

template <class Number>
Number numberOf(const B_String& image) {
  BytesOf<Number> bytes{};
  // Without this check the missing bytes would pass as zeros. Characters beyond the number's size
  // are ignored.
  if (image.view().size() < bytes.size()) B_throw(kIllegalCall);
  std::ranges::transform(image.view().substr(0, bytes.size()), bytes.begin(), basis::codeOf);
  return std::bit_cast<Number>(bytes);
}

}  // namespace

B_String B_Str(std::int32_t value) { return signedText(value); }

// Adding zero turns a negative zero into a plain one.
B_String B_Str(float value) { return signedText(value + 0.0F, std::chars_format::general, 7); }
// Fifteen digits hide the binary remainder: 0.1 + 0.2 gives " 0.3".
B_String B_Str(double value) { return signedText(value + 0.0, std::chars_format::general, 15); }

B_String B_mkiS(short value) { return imageOf(value); }
B_String B_mklS(std::int32_t value) { return imageOf(value); }
B_String B_mksS(float value) { return imageOf(value); }
B_String B_mkdS(double value) { return imageOf(value); }

short B_cvi(const B_String& image) { return numberOf<short>(image); }
std::int32_t B_cvl(const B_String& image) { return numberOf<std::int32_t>(image); }
float B_cvs(const B_String& image) { return numberOf<float>(image); }
double B_cvd(const B_String& image) { return numberOf<double>(image); }

std::vector<B_String> StringToTokenList(const B_String& text, char16_t separator) {
  std::vector<B_String> pieces;
  // The end is tested after a piece is stored, so the list is never empty: "" gives one empty
  // piece, and "a,,b" split at commas gives "a", "" and "b".
  for (std::u16string_view rest = text.view();;) {
    const std::size_t end = rest.find(separator);
    pieces.emplace_back(rest.substr(0, end));
    if (end == std::u16string_view::npos) return pieces;
    rest.remove_prefix(end + 1);
  }
}
