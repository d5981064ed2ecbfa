// Stored shapes: small outline drawings kept by name in the shape file of the master data.
// Only P_hiform01_formbild has an error handler.
#pragma once

#include "Z6Hi/common/export.h"
#include "Z6Hi/selection/shape_records.h"

namespace z6hi {

// Draws a shape at `x`, `y`; the first 9 characters of its trimmed name count. After an error
// nothing is drawn or shown and `error` gets its number, 104 for an unknown shape and 59 for a
// malformed one. Otherwise `error` stays as it is.
Z6HI_EXPORT void P_hiform01_formbild(const short& x, const short& y, const B_String& name,
                                     short& error);

// Makes room for `count` more raster (type 3) or line elements (type 4) and tells in `header` where
// they begin. Another type, or a count of 0, changes nothing.
Z6HI_EXPORT void P_hiform01_variablenkopf(const short& type, const short& count,
                                          variablenheader& header, short& rasterCount,
                                          B_Array<rasterseite>& rasters, short& lineCount,
                                          B_Array<prssatz>& lines);

// Draws the elements, centred and scaled to 46 by 35 pixels, on their background.
Z6HI_EXPORT void P_hiform01_zeichnen(const short& x, const short& y, const short& rasterCount,
                                     const B_Array<rasterseite>& rasters, const short& lineCount,
                                     const B_Array<prssatz>& lines);

// The bounding box of elements 1 to `count`. The minima start at 1000 and the maxima at 0.
Z6HI_EXPORT void P_hiform01_minmax(short& xMin, short& yMin, short& xMax, short& yMax,
                                   const short& count, const B_Array<rasterseite>& rasters);

// Widen a range to take in both end points of an element.
Z6HI_EXPORT void P_hiform01_minmax_pruefe_x(short& min, short& max, const short& index,
                                            const B_Array<rasterseite>& rasters);
Z6HI_EXPORT void P_hiform01_minmax_pruefe_y(short& min, short& max, const short& index,
                                            const B_Array<rasterseite>& rasters);

// The extent of an arc: that of its circle, less what its class and its end points rule out.
Z6HI_EXPORT void P_hiform01_minmaxbogen(const short& index, const B_Array<rasterseite>& rasters,
                                        short& xLow, short& xHigh, short& yHigh, short& yLow);

// The largest factor at which the box fits into `width` by three quarters of `height`; 1 for a box
// that is a single point.
Z6HI_EXPORT float F_hiform01_normfaktor(const short& width, const short& height, const short& xMin,
                                        const short& yMin, const short& xMax, const short& yMax);

// Maps a point of the box in place: enlarged by `factor`, centred in that area, then scaled.
Z6HI_EXPORT void P_hiform01_normieren(const float& scale, const float& factor, const short& width,
                                      const short& height, const short& xMin, const short& yMin,
                                      const short& xMax, const short& yMax, short& x, short& y);

}  // namespace z6hi
