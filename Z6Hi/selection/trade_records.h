// The records of a type-list file, which holds the trade articles of one material: an index that
// fixes their order, the articles, and their sketches. All begin with key 0, of 12 characters.
#pragma once

#include "basis/B_FixString.h"
#include "basis/B_TxD_Array.h"
#include "platform/runtime/conversions.h"

namespace z6hi {

namespace trade {

inline constexpr int kKeyLength = 12;

inline B_String indexKey() { return (u"PI" + B_mkiS(0)).padded(kKeyLength); }
inline B_String articleKey(const B_String& code) {
  return (u"PT" + B_mkiS(0) + code).padded(kKeyLength);
}
// A sketch names its article by the position of the article's record.
inline B_String oldSketchKey(const B_String& position) {
  return (u"KB" + position).padded(kKeyLength);
}
inline B_String sketchKey(const B_String& position, short sequence) {
  return (u"KS" + position).padded(kKeyLength - 2) + B_mkiS(sequence);
}
// What the keys of all records of one sketch have in common.
inline constexpr Field kSketchOwner{1, 6};

// An article record may be longer than this.
inline constexpr int kArticleLength = 350;
inline constexpr Field kArticleCode{5, 12};
inline constexpr std::array<Field, 4> kDesignations = {
    {{25, 58}, {113, 146}, {201, 234}, {289, 322}}};

inline constexpr int kOldSketchLength = 1064;

// The values of `art` in a drawing element.
enum ElementKind : short {
  kEnd = 0,
  kLine = 1,
  kCircle = 3,
  kArc = 4,
  kFrame = 11,
  kTriangle = 16,
  kExtent = 99,
};

}  // namespace trade

// The largest first and second type number that a caller accepts together.
struct tzulaessigetypen {
  short grenze1 = 0;
  short grenze2 = 0;
};
static_assert(sizeof(tzulaessigetypen) == 4);

struct TradeIndexEntry {
  B_FixString<4> satzpos;
  B_FixString<3> unused1;
  B_FixString<1> typbyte;  // bit 6: it has types; bits 0 to 2 the first, bits 3 to 5 the second
  B_FixString<2> unused2;

  bool hasTypes() const { return (typbyte.str().asc() & 64) != 0; }
  bool isWithin(const tzulaessigetypen& limits) const {
    const int types = typbyte.str().asc();
    return (types & 7) <= limits.grenze1 && (types >> 3 & 7) <= limits.grenze2;
  }
};

struct posindexhiprfet {
  B_FixString<trade::kKeyLength> kennung;
  short anzahl = 0;
  B_TxD_Array<TradeIndexEntry, 1, 508> eintraege;
};
static_assert(sizeof(posindexhiprfet) == 10186);

// A drawing element as it is drawn. In a packed sketch each stored element begins with one.
struct skoelementhiprfet {
  short art = 0;
  short klasse = 0;  // selects the colour
  B_TxD_Array<float, 1, 9> werte;
  B_TxD_Array<float, 1, 2> winkel;  // an arc's start and end, in degrees
};
static_assert(sizeof(skoelementhiprfet) == 48);

#pragma pack(push, 2)
struct StoredSketchElement {
  short art = 0;
  short klasse = 0;
  B_TxD_Array<B_FixString<4>, 1, 9> werte;  // the images of longs
  float winkel[2] = {};
};

struct skopufferhiprfet {
  B_FixString<trade::kKeyLength> kennung;
  short anzahl = 0;
  B_FixString<8> unused;
  B_TxD_Array<StoredSketchElement, 1, 75> elemente;

  // Asked of a sketch's first record; the answer holds for all of them.
  bool isPacked() const { return elemente(1).werte(5) != B_mklS(0); }
};
#pragma pack(pop)
static_assert(sizeof(skopufferhiprfet) == 6342);

}  // namespace z6hi
