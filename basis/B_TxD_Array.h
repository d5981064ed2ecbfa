// Arrays of fixed bounds inside a record.
#pragma once

#include <array>

#include "basis/B_Error.h"

// The elements `Lower` to `Upper`, all zero at first. An index outside them is error 9.
template <class T, int Lower, int Upper>
class B_TxD_Array {
 public:
  static constexpr int lBound() { return Lower; }
  static constexpr int uBound() { return Upper; }

  T& operator()(int index) { return elements_[offsetOf(index)]; }
  const T& operator()(int index) const { return elements_[offsetOf(index)]; }

  auto begin() { return elements_.begin(); }
  auto begin() const { return elements_.begin(); }
  auto end() { return elements_.end(); }
  auto end() const { return elements_.end(); }

 private:
  static int offsetOf(int index) {
    if (index < Lower || index > Upper) B_throw(kIndexOutOfRange);
    return index - Lower;
  }

  std::array<T, Upper - Lower + 1> elements_{};
};
