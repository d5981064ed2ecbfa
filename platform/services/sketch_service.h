// The sketch service: small drawings that the suite keeps by name.
//
// Every sketch has a type letter and a two-letter code. A caller's `types` are the letters that it
// accepts, so "TZ" finds the sketches of type T or Z. Closing blanks of a name do not count.
#pragma once

#include <array>
#include <vector>

#include "basis/B_Array.h"
#include "basis/B_FixString.h"
#include "platform/runtime/blocks.h"

// A figure's kind, followed by its six coordinates or values.
using SketchFigure = std::array<short, 7>;

// What the service delivers of a sketch.
#pragma pack(push, 2)
struct SketchData {
  B_FixString<14> name;
  B_FixString<25> description;
  B_FixString<20> remark;
  B_FixString<10> code;
  short width = 0;
  short height = 0;
  short reserved1 = 0;
  BlockHandle figures = kNoBlock;  // `figureCount` figures, one after the other
  short figureCount = 0;
  short reserved2 = 0;
};
#pragma pack(pop)
static_assert(sizeof(SketchData) == 152);

// Fills `data` and returns true when there is such a sketch. The caller releases its figures.
bool F_skzdr_ServiceTarn_SkizzeLaden(const B_String& types, const B_String& name, SketchData& data);

// `reply` gets the names of the sketches with these codes, code by code, separated by "|". Returns
// false when the service fails.
bool F_skzdr_ServiceTarn_ListeSkizze(const B_Array<B_String>& codes, B_String& reply);

bool F_skzdr_ServiceTarn_ExistSkizze(const B_String& name, const B_String& types);

namespace platform {

struct Sketch {
  B_String type = u"T";
  B_String code = u"PQ";
  B_String description{};
  short width = 0;
  short height = 0;
  std::vector<SketchFigure> figures{};
};

// Registers a sketch in place of any earlier one of its name.
void registerSketch(const B_String& name, Sketch sketch);
void forgetSketches();

}  // namespace platform
