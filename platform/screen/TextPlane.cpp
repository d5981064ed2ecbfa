/*
 * Keeps glyphs in rows by their top edge and reads them back as text. `put` and `erase` change the
 * rows, while `text`, `highlightedText` and `find` build their lines anew through `lines` at each
 * call. An area is tested against a glyph's anchor, so a glyph belongs to it wholly or not at all.
 */
#include "platform/screen/TextPlane.h"

#include <algorithm>
#include <sstream>

#include "platform/runtime/code_page.h"

namespace platform {
namespace {

// Texts whose tops differ by no more than this are read as one line.
constexpr int kLineTolerance = 3;

int leftOf(const TextPlane::Glyph& glyph) { return glyph.at.x; }

// Neighbours stay neighbours and a gap stays a gap, even off the grid of text columns.
int blanksBefore(const TextPlane::Glyph& glyph, const TextPlane::Glyph* previous, int lineLength) {
  const int toColumn = glyph.at.x / kCharacterWidth - lineLength;
  if (previous == nullptr) return toColumn;
  // With an advance of 8, a glyph at x 40 after one at x 16 has a gap of 16 and gets two blanks. A
  // gap of 5 is no whole number of characters, so the text column decides, with one blank at
  // least.
  const int gap = glyph.at.x - previous->at.x - previous->advance;
  return gap % glyph.advance == 0 ? gap / glyph.advance : std::max(toColumn, 1);
}

}  // namespace

void TextPlane::put(const Glyph& glyph) {
  std::vector<Glyph>& row = rows_[glyph.at.y];
  const auto place = std::ranges::lower_bound(row, glyph.at.x, {}, leftOf);
  if (place != row.end() && place->at.x == glyph.at.x) {
    *place = glyph;
  } else {
    row.insert(place, glyph);
  }
}

std::vector<TextPlane::Glyph> TextPlane::glyphsIn(const Rect& area) const {
  std::vector<Glyph> found;
  for (const auto& [y, row] : rows_) {
    std::ranges::copy_if(row, std::back_inserter(found),
                         [&](const Glyph& glyph) { return area.contains(glyph.anchor()); });
  }
  return found;
}

void TextPlane::erase(const Rect& area) {
  // Anchors lie 4 below the top, so an area from y 20 to 33 concerns the rows with tops 16 to 29.
  for (auto row = rows_.lower_bound(area.y1 - kAnchorDepth);
       row != rows_.end() && row->first + kAnchorDepth <= area.y2; ++row) {
    std::erase_if(row->second, [&](const Glyph& glyph) { return area.contains(glyph.anchor()); });
  }
}

std::vector<TextPlane::Line> TextPlane::lines(bool highlightedOnly) const {
  std::vector<std::vector<Glyph>> merged;
  for (const auto& [y, row] : rows_) {
    for (const Glyph& glyph : row) {
      if (highlightedOnly && !glyph.highlighted) continue;
      // The distance counts from the line's first glyph, so rows cannot chain: tops 10, 12 and 14
      // give two lines.
      if (merged.empty() || y - merged.back().front().at.y > kLineTolerance) merged.emplace_back();
      merged.back().push_back(glyph);
    }
  }
  std::vector<Line> result;
  for (std::vector<Glyph>& glyphs : merged) {
    std::ranges::stable_sort(glyphs, {}, leftOf);
    Line& line = result.emplace_back();
    for (const Glyph* previous = nullptr; const Glyph& glyph : glyphs) {
      line.text += B_Space(std::max(blanksBefore(glyph, previous, line.text.len()), 0));
      line.text += std::u16string(1, glyph.character);
      // Blanks put in before a glyph share its anchor, which keeps one point for each character of
      // the text.
      line.anchors.resize(line.text.len(), glyph.anchor());
      previous = &glyph;
    }
  }
  return result;
}

std::string TextPlane::text() const {
  std::string text;
  for (const Line& line : lines(false)) text += toUtf8(line.text) + '\n';
  return text;
}

std::string TextPlane::highlightedText() const {
  std::string text;
  for (const Line& line : lines(true)) {
    std::istringstream words(toUtf8(line.text));
    for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

std::optional<Point> TextPlane::find(const B_String& text) const {
  for (const Line& line : lines(false)) {
    if (const int at = line.text.inStrB(text)) return line.anchors[at - 1];
  }
  return std::nullopt;
}

}  // namespace platform
