// Colour values. The colour table of Z_Global maps roles to these.
#pragma once

// A negative value is a fixed code of the screen layer.
inline constexpr short kTransparent = -1;
inline constexpr short kWindowColourCode = -15;
inline constexpr short kTextColourCode = -18;
inline constexpr short kHighlightTextColourCode = -24;
inline constexpr short kHeadingColourCode = -25;

namespace platform {

enum Colour : short {
  kInk,
  kPaper,
  kRule,
  kTitleBar,
  kTitleText,
  kHeadingBand,
  kHighlight,
  kHighlightText,
  kButtonFace,
  kDisabledText,
  kShadow,
  kGlass,
  kBrass,
  kDesktop,
};

}  // namespace platform
