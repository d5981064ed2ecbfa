// Centre, radius and angles of a sketch's arcs.
//
// Coordinates are sketch units with y growing downward. Angles are degrees from the positive x
// axis, counter-clockwise as seen on the screen; an arc runs that way from its start to its end.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// The elements of a figure's parameter array: three points that the caller gives, and the arc
// through them. A radius of 0 means that there is none; the other results then stay as they were.
enum FigureParameter {
  kFirstX = 1,
  kFirstY,
  kSecondX,
  kSecondY,
  kThirdX,
  kThirdY,
  kCentreX,
  kCentreY,
  kArcRadius,
  kArcStart,
  kArcEnd,
};

// A circular segment.
#pragma pack(push, 2)
struct punktbogenskizze10 {
  float chord = 0;
  float rise = 0;  // from the chord's midpoint to the apex
  float midX = 0;
  float midY = 0;
  short unused[5] = {};
  float slope = 0;  // of the line from the apex to the midpoint, 0 to 90 degrees
};
#pragma pack(pop)
static_assert(sizeof(punktbogenskizze10) == 30);

// The angle at point 1 between the rays to points 2 and 3, to one decimal; in degrees when
// `divisor` is pi. It is 0 when one of them coincides with point 1.
Z6HI_EXPORT float F_hiskizz1_winkel(const float& x1, const float& y1, const float& x2,
                                    const float& y2, const float& x3, const float& y3,
                                    const float& divisor);

// The arc of a segment whose ends are the first two points and whose apex is the third. Also writes
// the segment's rise.
Z6HI_EXPORT void P_hiskizz_bogenberechnung(punktbogenskizze10& segment, B_Array<short>& parameters);

// The arc between the first two points that passes through the third.
Z6HI_EXPORT void P_hiskizz_dreipunktbogen(B_Array<short>& parameters);

}  // namespace z6hi
