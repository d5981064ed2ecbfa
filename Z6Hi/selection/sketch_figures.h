// Draws the sketches of the sketch service. A sketch is passed as element 1 of an array; a figure's
// parameters are the elements 1 to 11 of another (see FigureParameter). Colours are values of the
// context's colour table: the list background is drawn as such, any other colour as text.
#pragma once

#include "Z6Hi/common/export.h"
#include "Z6Hi/common/numbers.h"
#include "platform/screen/geometry.h"
#include "platform/services/sketch_service.h"

namespace z6hi {

#pragma pack(push, 2)
struct infoskzdruskizze10 {
  short figureCount = 0;
  BlockHandle figureTable = kNoBlock;  // figures 0 to `figureCount`; figure 0 is not drawn
  float xDivisor = 0;
  float yDivisor = 0;
  float radiusDivisor = 0;
  short unused1[2] = {};
  float circleAspect = 0;
  float xScale = 0;
  float yScale = 0;
  float aspect = 0;
  short xOrigin = 0;
  short yOrigin = 0;
  short xEnd = 0;
  short yEnd = 0;
  short unused2[15] = {};
  SketchData loaded;

  // From sketch units to pixels.
  short screenX(int x) const { return roundToShort(x * xScale / xDivisor + xOrigin); }
  short screenY(int y) const { return roundToShort(y * yScale / yDivisor + yOrigin); }
  short screenRadius(int radius) const { return roundToShort(radius / radiusDivisor); }
  // The same for two points, the ends of a line or the corners of a box.
  Rect onScreen(const Rect& r) const {
    return {screenX(r.x1), screenY(r.y1), screenX(r.x2), screenY(r.y2)};
  }
};
#pragma pack(pop)
static_assert(sizeof(infoskzdruskizze10) == 228);

// What the parameters mean to the figures that are not made of points alone.
namespace figure {
inline constexpr int kRadius = 3;
inline constexpr int kStartAngle = 4;
inline constexpr int kEndAngle = 5;
inline constexpr int kQuadrant = 6;
inline constexpr int kHatchSpacing = 5;
inline constexpr int kHatchAngle = 6;
}  // namespace figure

// Scales a loaded sketch to 20 by 10 pixels and draws it with its top left corner at `x`, `y`. It
// allocates the record's figure table, which the caller releases together with the loaded figures
// (see LoadedSketch). Errors are shown, not raised.
Z6HI_EXPORT void P_hiskizze_getbildzeichnen(const short& x, const short& y,
                                            B_Array<infoskzdruskizze10>& sketch,
                                            const short& unusedLength, const B_String& unusedFile);

// Draws all figures of the figure table; those that erase get `paper` for their colour.
Z6HI_EXPORT void P_hiskizze_f1bildzeichen(const B_Array<infoskzdruskizze10>& sketch,
                                          const short& ink, const short& band, const short& paper);

// Draws one figure. A three-point arc must have been computed into its parameters.
Z6HI_EXPORT void P_hiskizz_figurzeichnen(const short& kind,
                                         const B_Array<infoskzdruskizze10>& sketch,
                                         B_Array<short>& parameters, const short& ink,
                                         const short& paper, const short& band);

// Outlines and hatches the rectangle of the parameters 1 to 4, as far as it lies in print band
// `band`. Parameter 5 is the spacing, where 0 is replaced by 1, and parameter 6 the angle. When it
// draws, it leaves the whole screen as the view port. An error ends it silently.
Z6HI_EXPORT void P_hiskizz_schraffurberechnung(const short& ink,
                                               const B_Array<infoskzdruskizze10>& sketch,
                                               B_Array<short>& parameters, const short& band);

// In pixels: a filled box for the style "BF", its outline for "B", else a line.
Z6HI_EXPORT void P_gebelinieaus(const short& x1, const short& y1, const short& x2, const short& y2,
                                const short& ink, const B_String& style);

// In pixels and radians: an arc, or the whole circle when both angles are 0.
Z6HI_EXPORT void P_gebekreisaus(const short& x, const short& y, const short& radius,
                                const short& ink, const float& start, const float& end,
                                const float& aspect);

// P_gebelinieaus between the corners of `ends`.
void drawBetween(const Rect& ends, short ink, const B_String& style = {});

}  // namespace z6hi
