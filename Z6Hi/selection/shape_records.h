// The records of the shape file. A shape has one "V" chunk, which says how many "D" chunks follow.
// A "D" chunk is a run of items, each a head followed by its elements.
#pragma once

#include <cstddef>

#include "platform/runtime/conversions.h"

namespace z6hi {

namespace shapes {

inline constexpr std::size_t kChunkSize = 4024;
// The bytes before a chunk's content, which hold its key.
inline constexpr std::size_t kKeySize = 24;

inline B_String chunkKey(const B_String& kind, const B_String& name, short number) {
  return kind + name.trim().padded(9) + B_mkiS(number);
}

inline constexpr short kRasterItem = 3;
inline constexpr short kLineItem = 4;

struct ItemHead {
  short type = 0;
  short count = 0;
  short elementSize = 0;
  short unused = 0;
};
static_assert(sizeof(ItemHead) == 8);

}  // namespace shapes

#pragma pack(push, 1)
// A piece of a shape's outline, in the shape's own units.
struct rasterseite {
  short x1 = 0;
  short y1 = 0;
  short x2 = 0;
  short y2 = 0;
  char16_t kind = 0;      // 'l' a line, 'k' a circle, 'i' or 'a' an arc
  char16_t arcClass = 0;  // of an 'i': a digit for the side or corner that the arc bulges to
  short centreX = 0;
  short centreY = 0;
  short radius = 0;
  short startAngle = 0;  // in degrees
  short endAngle = 0;
  std::byte unused{};
};

// A line inside a shape.
struct prssatz {
  short kind = 0;
  short x1 = 0;
  short y1 = 0;
  short x2 = 0;
  short y2 = 0;
  std::byte unused[51] = {};

  bool isDashed() const { return kind == 3 || kind == 4; }
};
#pragma pack(pop)
static_assert(sizeof(rasterseite) == 23);
static_assert(sizeof(prssatz) == 61);

// Where newly appended elements begin. The two halves are a handle in place of an address: the
// high one is the item type, which names the array, and the low one the index in it.
struct variablenheader {
  short handleHigh = 0;
  short handleLow = 0;
  short unused[3] = {};
  short firstIndex = 0;
};
static_assert(sizeof(variablenheader) == 12);

}  // namespace z6hi
