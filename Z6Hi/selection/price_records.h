#pragma once

#include "basis/B_FixString.h"

namespace z6hi {

// A record of a price list or a price table, the files .LS1.
struct PriceRecord {
  static constexpr int kCharacters = 140;
  // Record 1 of such a file is no entry.
  static constexpr int kFirstEntry = 2;

  B_FixString<8> code;
  B_FixString<30> text;
  B_FixString<102> unread;
};
static_assert(sizeof(PriceRecord) == 280);

}  // namespace z6hi
