// Fixed-length text fields, the building block of records.
#pragma once

#include <algorithm>
#include <array>

#include "basis/B_String.h"

// N characters inside a record. It is read untrimmed and written left-justified: cut when the text
// is longer, padded with blanks when it is shorter. A new field holds characters of code 0.
template <int N>
class B_FixString {
 public:
  static constexpr int kWidth = N;

  B_FixString& operator=(const B_String& text) {
    const auto end = std::copy_n(text.view().begin(), std::min(text.len(), N), chars_.begin());
    std::fill(end, chars_.end(), u' ');
    return *this;
  }

  B_String str() const { return B_String(std::u16string_view(chars_.data(), N)); }
  operator B_String() const { return str(); }

 private:
  std::array<char16_t, N> chars_{};
};
