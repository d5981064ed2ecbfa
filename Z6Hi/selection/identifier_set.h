#pragma once

#include "basis/B_Array.h"

namespace z6hi {

// Whether `identifier` is among the elements 1 to `count`. The first match ends the search, so an
// array that is too short is error 9 only when the search gets that far.
inline bool isAmong(short identifier, const B_Array<short>& identifiers, int count) {
  for (int i = 1; i <= count; ++i) {
    if (identifiers(i) == identifier) return true;
  }
  return false;
}

}  // namespace z6hi
