// What the library reads from the host's context, by name.
#pragma once

#include "platform/context/Z_Global.h"

namespace z6hi {

inline Z_Global& context() { return *Z_Global::GetActive(); }

// The entries of the context's data areas. A directory ends in its separator.
enum class Area {
  base = 1,
  masterData = 3,
  snapshots = 4,
  vatFile = 6,
  station = 8,
  userCode = 9,
  rights = 10,
};

inline const B_String& dataArea(Area area) {
  return context().GetBereichS()(static_cast<int>(area));
}

// The entries of the context's numeric data areas.
enum class NumberArea {
  loginCheck = 2,
  dialogLevel = 5,  // how many popups lie over the screen
};

inline short& numberArea(NumberArea area) {
  return context().GetBereichI()(static_cast<int>(area));
}

inline B_String masterDataPath(const B_String& name) { return dataArea(Area::masterData) + name; }

// The entries of the context's colour table.
enum class Colour {
  highlightText = 5,
  highlight = 6,
  statusText = 13,
  buttonFace = 15,
  buttonText = 19,
  rule = 73,
  background = 74,
  titleText = 75,
  titleBar = 76,
  text = 77,
  headingText = 79,
  headingBand = 80,
  sketchOutline = 90,
  openingLine = 91,
  sketchDetail = 92,
  shapeBackground = 102,
  sketchGuide = 107,
  sketchAccent = 108,
};

inline short colour(Colour role) { return context().GetFarbeI()(static_cast<int>(role)); }

}  // namespace z6hi
