// The pixels of the screen and the text that stands on them. The library never sees this class;
// it draws through ZLayer and the drawing procedures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "basis/B_String.h"
#include "platform/screen/TextPlane.h"
#include "platform/screen/colours.h"
#include "platform/screen/geometry.h"

namespace platform {

// Coordinates are logical pixels; each is drawn as kScale × kScale real ones.
class Canvas {
 public:
  static constexpr int kScale = 2;
  static constexpr int kPixelWidth = kScreenWidth * kScale;
  static constexpr int kPixelHeight = kScreenHeight * kScale;

  Canvas();
  ~Canvas();

  void fill(const Rect& area, short colour);
  void outline(const Rect& area, short colour);
  // All patterns with gaps look alike.
  void line(Point from, Point to, short colour, short pattern = kSolidLine);
  // Draws nothing when a value is not a number, negative where it cannot be, or absurdly large.
  void arc(const Arc& shape, short colour);
  // `size` is the height of the characters: 14 for a text cell, 10 for a list row, and 8 or less
  // for the small font, which is half as wide. `paper` may be kTransparent.
  void text(Point topLeft, const B_String& text, short ink, short paper, int size);
  // How many texts have been written, empty ones too: a test sees a text that leaves no mark.
  int textsWritten() const { return textsWritten_; }

  // Everything that is drawn stays inside the view port.
  void setViewPort(const Rect& area);
  const Rect& viewPort() const { return viewPort_; }

  // What stood in an area, kept to be put back.
  struct Patch {
    Rect area;
    std::vector<std::uint32_t> pixels;
    std::vector<TextPlane::Glyph> glyphs;
  };
  Patch save(const Rect& area) const;
  void restore(const Patch& patch);

  const TextPlane& textPlane() const { return textPlane_; }
  // Row after row, each pixel 0xRRGGBB in its low 24 bits.
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  std::uint32_t rgbAt(Point point) const;
  static std::uint32_t rgbOf(short colour);
  // Throws std::runtime_error when the file cannot be written.
  void writePng(const std::filesystem::path& file) const;

 private:
  struct Painter;

  std::vector<std::uint32_t> pixels_;
  std::unique_ptr<Painter> painter_;
  TextPlane textPlane_;
  Rect viewPort_ = kWholeScreen;
  int textsWritten_ = 0;
};

}  // namespace platform
