/*
 * Draws the small sketch of a trade article into its box in the list row. A sketch is a chain of
 * records under consecutive keys, each with a number of elements; P_f1et_skizze60 walks the chain
 * and passes the elements one by one to P_f1et_skizze60_aktion. The scale and the end flag live in
 * the walk and carry over from element to element, so the extent has to come before the shapes it
 * scales.
 */
#include <cstring>
#include <optional>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/numbers.h"
#include "Z6Hi/selection/HIPRFET.h"
#include "Z6Hi/selection/sketch_tools.h"

namespace z6hi {
namespace {

// The values of an element that are no coordinates.
constexpr int kRadius = 3;
// These are places in `werte`, counted from 1. The radius shares place 3 with the x of a second
// point, so the kind of element decides how it is read.
constexpr int kWidth = 6;
constexpr int kHeight = 7;
constexpr int kDashFlag = 9;

// The bits are 1100 four times over: two pixels on, two off.
constexpr auto kDashedLine = static_cast<short>(0xCCCC);

// A row's sketch box, and the area inside it that a sketch is fitted to, in pixels before the
// aspect.
constexpr Point kBoxSize{60, 40};
// Leaves 7 pixels free on the left and 6 on the right, since 7 + 47 = 54 of 60, and 3 above and
// below.
constexpr Point kAreaCorner{7, 3};
constexpr float kAreaWidth = 47;
constexpr float kAreaHeight = 34;

skoelementhiprfet unpack(const StoredSketchElement& stored, bool packed) {
  skoelementhiprfet element;
  if (packed) {
    // A packed element already has the layout of skoelementhiprfet in memory, so its bytes are
    // taken over unchanged. A change to that struct would break this.
    std::memcpy(bufferOf(element).data(), bufferOf(stored).data(), sizeof element);
    return element;
  }
  element.art = stored.art;
  element.klasse = stored.klasse;
  // The unpacked form stores its values as images of longs, which are converted one by one.
  std::ranges::transform(stored.werte, element.werte.begin(),
                         [](const B_String& image) { return static_cast<float>(B_cvl(image)); });
  element.winkel(1) = stored.winkel[0];
  element.winkel(2) = stored.winkel[1];
  return element;
}

// Nothing for a class that is not drawn.
std::optional<short> colourOfClass(short elementClass) {
  const auto isOneOf = [&](std::initializer_list<short> classes) {
    return std::ranges::count(classes, elementClass) > 0;
  };
  if (isOneOf({3, 1001, 1002, 1008, 1032, 5001, 6001})) return colour(Colour::sketchOutline);
  if (isOneOf({2001, 2002, 2008})) return colour(Colour::sketchDetail);
  if (isOneOf({2004})) return colour(Colour::sketchGuide);
  if (isOneOf({1201, 2201, 3201, 4201, 22201, 23201, 24201})) return colour(Colour::sketchAccent);
  // Colour 0 is a real colour here, unlike the empty result for an unlisted class.
  if (isOneOf({2067})) return 0;
  return std::nullopt;
}

// The largest scale at which the extent fits the box. A side of 0 has no say.
float scaleFor(float width, float height) {
  // An extent of 94 by 34 gives 0.5 across and 1 down; the smaller one, 0.5, fits both ways. If
  // both sides are 0, the scale is 0.
  const float across = width == 0 ? 0 : kAreaWidth / width;
  const float down = height == 0 ? 0 : kAreaHeight / height;
  if (width == 0) return down;
  return height == 0 || down > across ? across : down;
}

void drawElement(const skoelementhiprfet& element, Point origin, float scale, short ink) {
  const auto& values = element.werte;
  // Point 1 has its x in value 1 and its y in value 2, point 2 in values 3 and 4. Only y is
  // multiplied by the aspect.
  const auto x = [&](int point) { return values(2 * point - 1) * scale + origin.x; };
  const auto y = [&](int point) { return values(2 * point) * scale * kScreenAspect + origin.y; };
  const auto at = [&](int point) { return Point{roundToShort(x(point)), roundToShort(y(point))}; };
  const auto angle = [&](int end) { return static_cast<float>(radiansOf(element.winkel(end))); };
  const float radius = values(kRadius) * scale;
  switch (element.art) {
    case trade::kLine:
      return P_graf_line(at(1), at(2), ink, values(kDashFlag) == 1 ? kDashedLine : kSolidLine);
    // A full circle stays round; only an arc is squeezed like the coordinates.
    case trade::kCircle:
      return P_graf_circle({x(1), y(1), radius}, ink);
    case trade::kArc:
      return P_graf_circle({x(1), y(1), radius, kScreenAspect, angle(1), angle(2)}, ink);
    case trade::kFrame:
      return P_graf_rahmen({at(1).x, at(1).y, at(2).x, at(2).y}, ink);
    case trade::kTriangle:
      // The remainder closes the outline: 1 to 2, 2 to 3, 3 to 1.
      for (const int corner : {1, 2, 3}) P_graf_line(at(corner), at(corner % 3 + 1), ink);
      return;
    default:
      return;
  }
}

}  // namespace

void clearSketchBox(int x, int y) {
  P_graf_malerechteck({x + 1, y + 1, x + kBoxSize.x, y + kBoxSize.y}, colour(Colour::background));
}

void P_f1et_skizze(B_String& positionBlock, const short& entry,
                   const B_Array<posindexhiprfet>& index, const short& x, const short& y) {
  const ErrorLine line{405002050};
  B_String key = trade::oldSketchKey(index(1).eintraege(entry).satzpos);
  B_String record = B_Space(trade::kOldSketchLength);
  // Only the success of the read matters; the record's content is not used.
  if (KeyedFile(positionBlock).read(btr::kGetEqual, bufferOf(record), key) == btr::kOk) {
    clearSketchBox(x, y);
  }
}

void P_f1et_skizze60(B_String& positionBlock, const B_String& position, const short& x,
                     const short& y) {
  const ErrorLine line{405002060};
  // Comes before the first read, so that an article without a sketch leaves an empty box.
  clearSketchBox(x, y);

  KeyedFile file(positionBlock);
  B_Array<skopufferhiprfet> sketch(1, 1);
  B_String key = trade::sketchKey(position, 1);
  const B_String owner = key[trade::kSketchOwner];
  // A sketch without an end element must not run on into the next article's.
  const auto read = [&](short operation) {
    return file.read(operation, bufferOf(sketch(1)), key) == btr::kOk &&
           sketch(1).kennung.str().startsWith(owner);
  };
  if (!read(btr::kGetEqual)) return;

  // The first record decides the format for the whole chain.
  const short packed = flagOf(sketch(1).isPacked());
  // Kept across the records, as the extent stands only in one element. Shapes before it would
  // shrink to a point at scale 0.
  float scale = 0;
  short ended = kFalse;
  // An end element stops the reading of further records; so does a failed read or a record of
  // another owner.
  do {
    for (short number = 1; number <= sketch(1).anzahl; ++number) {
      P_f1et_skizze60_aktion(packed, number, sketch, saturated<short>(x + kAreaCorner.x),
                             saturated<short>(y + kAreaCorner.y), scale, ended);
    }
  } while (ended == kFalse && read(btr::kGetNext));
}

void P_f1et_skizze60_aktion(const short& packed, const short& number,
                            const B_Array<skopufferhiprfet>& sketch, const short& x0,
                            const short& y0, float& scale, short& ended) {
  const ErrorLine line{405002070};
  const skoelementhiprfet element = unpack(sketch(1).elemente(number), packed != kFalse);
  if (element.art == trade::kExtent) {
    scale = scaleFor(element.werte(kWidth), element.werte(kHeight));
  } else if (element.art == trade::kEnd) {
    // Extent and end elements are handled before the colour is looked up, so their class has no
    // effect.
    ended = kTrue;
  } else if (const std::optional<short> ink = colourOfClass(element.klasse)) {
    drawElement(element, {x0, y0}, scale, *ink);
  }
}

}  // namespace z6hi
