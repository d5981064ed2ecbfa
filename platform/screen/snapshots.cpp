/*
 * Copies a rectangle of the active layer's canvas to a file and later puts it back, possibly at
 * another corner. Saving takes a patch of glyphs and pixels from the canvas and writes it out;
 * restoring reads and checks the whole patch before it touches the canvas, so a missing or cut-off
 * file changes nothing on the screen. Writer and reader must agree on the order of the fields.
 */
#include "platform/screen/snapshots.h"

#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/paths/paths.h"
#include "platform/runtime/faults.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/ZLayer.h"

namespace platform {
namespace {

// A snapshot is a line with its area and its number of glyphs, a line for each glyph, and then the
// pixels as they lie in memory. Places count from the corner that was asked for.

std::streamsize pixelBytesOf(const Canvas::Patch& patch) {
  return static_cast<std::streamsize>(std::span(patch.pixels).size_bytes());
}

// With the corner at (100, 50) a glyph at (110, 60) is written as 10 10; read back for the corner
// (20, 30) it lands at (30, 40).
void write(std::ostream& file, const Canvas::Patch& patch, Point corner) {
  const Rect& area = patch.area;
  file << area.x1 - corner.x << ' ' << area.y1 - corner.y << ' ' << area.width() << ' '
       << area.height() << ' ' << patch.glyphs.size() << '\n';
  for (const TextPlane::Glyph& glyph : patch.glyphs) {
    file << glyph.at.x - corner.x << ' ' << glyph.at.y - corner.y << ' ' << glyph.advance << ' '
         << int{glyph.character} << ' ' << glyph.highlighted << '\n';
  }
  file.write(reinterpret_cast<const char*>(patch.pixels.data()), pixelBytesOf(patch));
}

// After a failed read the stream stays failed and further numbers come out as 0, so callers can
// check once after reading several.
int readShort(std::istream& file) {
  short number = 0;
  file >> number;
  return number;
}

Point readPlace(std::istream& file, Point corner) {
  return {corner.x + readShort(file), corner.y + readShort(file)};
}

std::optional<Canvas::Patch> read(std::istream& file, Point corner) {
  const Point first = readPlace(file, corner);
  // The file holds width and height, and the last point belongs to the area: from x 100 a width of
  // 20 gives 100 - 1 + 20 = 119.
  const Point last = readPlace(file, {first.x - 1, first.y - 1});
  Canvas::Patch patch{{first.x, first.y, last.x, last.y}, {}, {}};
  // These checks come before the pixels are allocated, so the numbers in a file cannot ask for
  // more than a screenful.
  if (!kWholeScreen.contains(first) || !kWholeScreen.contains(last)) return std::nullopt;
  if (patch.area.width() < 1 || patch.area.height() < 1) return std::nullopt;

  for (int count = readShort(file); count > 0; --count) {
    TextPlane::Glyph glyph{readPlace(file, corner), readShort(file), 0, false};
    unsigned short character = 0;
    if (!(file >> character >> glyph.highlighted) || glyph.advance < 1) return std::nullopt;
    glyph.character = character;
    patch.glyphs.push_back(glyph);
  }
  patch.pixels.resize(patch.area.width() * patch.area.height() * Canvas::kScale * Canvas::kScale);
  // Skips the line end after the last number, since the pixels begin right behind it.
  file.ignore().read(reinterpret_cast<char*>(patch.pixels.data()), pixelBytesOf(patch));
  return file ? std::optional(std::move(patch)) : std::nullopt;
}

}  // namespace
}  // namespace platform

using namespace platform;

void P_pcxspeichern(const B_String& name, const Rect& area) {
  const std::filesystem::path path = resolvePath(name);
  // Whatever happens next, an older snapshot must not come back in this one's place.
  ::unlink(path.c_str());
  if (injectedStatus(Call::plainFile) != 0) return;
  std::ofstream file(path, std::ios::binary);
  write(file, activeLayer().canvas().save(area), {area.x1, area.y1});
}

void P_removedialogpcx(const B_String& name, Point corner) {
  const std::filesystem::path path = resolvePath(name);
  std::ifstream file(path, std::ios::binary);
  if (const auto patch = read(file, corner)) activeLayer().canvas().restore(*patch);
  ::unlink(path.c_str());
}
