// The runtime's array: one or two dimensions, each with its own bounds, every access checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <vector>

#include "basis/B_Error.h"

// New elements are all zero. An index outside the bounds is error 9, as is any index into an array
// that was never dimensioned; the wrong number of indexes is error 5.
template <class T>
class B_Array {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  B_Array() = default;
  B_Array(int lower, int upper) { redim(lower, upper); }
  B_Array(int lower1, int upper1, int lower2, int upper2) { redim(lower1, upper1, lower2, upper2); }

  // One dimension that holds `elements`, the first of them at index `lower`.
  static B_Array from(int lower, std::initializer_list<T> elements) {
    B_Array array(lower, lower + static_cast<int>(elements.size()) - 1);
    array.elements_.assign(elements);
    return array;
  }

  // Dimensions the array anew and clears it. An upper bound just below the lower one makes it
  // empty; anything lower is error 9.
  void redim(int lower, int upper) {
    erase();
    reshape(1, {lower, upper}, {0, 0});
  }
  void redim(int lower1, int upper1, int lower2, int upper2) {
    erase();
    reshape(2, {lower1, upper1}, {lower2, upper2});
  }

  // Moves the upper bound of a one-dimensional array and keeps its elements. Growing by one costs
  // constant time on average.
  void pRedim(int lower, int upper) {
    if (dimensions_ == 2) B_throw(kIllegalCall);
    if (dimensions_ == 1 && lower != first_.lower) B_throw(kIndexOutOfRange);
    reshape(1, {lower, upper}, {0, 0});
  }

  void erase() { *this = B_Array(); }

  // The bounds of the first dimension; 0 and -1 while the array is not dimensioned.
  int lBound() const { return first_.lower; }
  int uBound() const { return first_.upper; }

  T& operator()(int index) { return elements_[offsetOf(1, index, 0)]; }
  const T& operator()(int index) const { return elements_[offsetOf(1, index, 0)]; }
  T& operator()(int index1, int index2) { return elements_[offsetOf(2, index1, index2)]; }
  const T& operator()(int index1, int index2) const {
    return elements_[offsetOf(2, index1, index2)];
  }

  auto begin() { return elements_.begin(); }
  auto begin() const { return elements_.begin(); }
  auto end() { return elements_.end(); }
  auto end() const { return elements_.end(); }

 private:
  struct Bounds {
    int lower = 0;
    int upper = -1;

    std::int64_t count() const { return std::int64_t{upper} - lower + 1; }
    bool contains(int index) const { return index >= lower && index <= upper; }
  };

  // What the suite's 32-bit process could hold at most.
  static constexpr std::int64_t kMaxElements = (std::int64_t{1} << 30) / sizeof(T);

  void reshape(int dimensions, Bounds first, Bounds second) {
    if (first.count() < 0 || second.count() < 0) B_throw(kIndexOutOfRange);
    if (second.count() > 0 && first.count() > kMaxElements / second.count()) B_throw(kOutOfMemory);
    try {
      elements_.resize(static_cast<std::size_t>(first.count() * second.count()));
    } catch (const std::bad_alloc&) {
      B_throw(kOutOfMemory);
    }
    dimensions_ = dimensions;
    first_ = first;
    second_ = second;
  }

  std::size_t offsetOf(int dimensions, int index1, int index2) const {
    if (dimensions_ != 0 && dimensions != dimensions_) B_throw(kIllegalCall);
    if (!first_.contains(index1) || !second_.contains(index2)) B_throw(kIndexOutOfRange);
    return static_cast<std::size_t>((index2 - second_.lower) * first_.count() +
                                    (index1 - first_.lower));
  }

  std::vector<T> elements_;
  int dimensions_ = 0;
  Bounds first_;
  Bounds second_;
};
