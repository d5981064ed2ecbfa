// Which character stands where on the screen, so that the screen can be read back as text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "basis/B_String.h"
#include "platform/screen/geometry.h"

namespace platform {

class TextPlane {
 public:
  struct Glyph {
    Point at;  // top left
    int advance;
    char16_t character;
    bool highlighted;

    // The point that decides whether an area holds the glyph.
    Point anchor() const { return {at.x + advance / 2, at.y + kAnchorDepth}; }
  };

  // Takes the place of a glyph that stands exactly there.
  void put(const Glyph& glyph);
  std::vector<Glyph> glyphsIn(const Rect& area) const;
  void erase(const Rect& area);

  // One line for each row of text, indented as on the screen, in UTF-8.
  std::string text() const;
  // The words of the highlighted row, one blank between them.
  std::string highlightedText() const;
  // A point on the first place where `text` stands.
  std::optional<Point> find(const B_String& text) const;

 private:
  static constexpr int kAnchorDepth = 4;

  struct Line {
    B_String text;
    std::vector<Point> anchors;  // of each character
  };
  std::vector<Line> lines(bool highlightedOnly) const;

  std::map<int, std::vector<Glyph>> rows_;  // by y, each ordered by x
};

}  // namespace platform
