/*
 * Draws shapes and text through Cairo into a pixel buffer that the canvas owns, and keeps beside
 * it a text plane that records which characters stand where. Drawing methods share one Cairo
 * context, whose colour, dashes, font and clip outlast a call, so each method sets what it depends
 * on. Opaque fills erase the text they cover and text() enters its characters after filling its
 * paper, which keeps plane and pixels in step. Saving and restoring a patch carries both together.
 */
#include "platform/screen/Canvas.h"

#include <cairo.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "basis/B_Char.h"
#include "platform/runtime/code_page.h"

namespace platform {
namespace {

constexpr std::array<std::uint32_t, kDesktop + 1> kPalette = {
    0x1F2933,  // kInk
    0xFFFFFF,  // kPaper
    0xB4BFCA,  // kRule
    0x3E5C76,  // kTitleBar
    0xFFFFFF,  // kTitleText
    0xDFE7EE,  // kHeadingBand
    0x2F6FAD,  // kHighlight
    0xFFFFFF,  // kHighlightText
    0xEEF1F4,  // kButtonFace
    0xAAB4BE,  // kDisabledText
    0xB9C3CC,  // kShadow
    0xE3F0F8,  // kGlass
    0xA5691B,  // kBrass
    0xD5DCE2,  // kDesktop
};

// The special codes are tested first; then 0 to 13 index the palette directly, and any other
// number becomes ink. kTransparent has no case here, which is why fill, line and arc test for it
// before they ask for a colour.
short paletteEntryOf(short colour) {
  switch (colour) {
    case kWindowColourCode:
      return kPaper;
    case kHighlightTextColourCode:
      return kHighlightText;
    case kHeadingColourCode:
      return kHeadingBand;
    default:
      return colour >= 0 && colour < std::ssize(kPalette) ? colour : short{kInk};
  }
}

// A character advances by 8 pixels whatever its height, so each height has its own proportions.
struct FontShape {
  int advance;
  double width;
  double height;
  double baseline;
  // Keeps the dots of a capital umlaut inside the text's box; they would outlive the text
  // otherwise.
  double umlautDrop = 0;

  double baselineOf(int code) const {
    constexpr std::array kCapitalUmlauts = {0x8E, 0x99, 0x9A};
    return baseline + (std::ranges::count(kCapitalUmlauts, code) > 0 ? umlautDrop : 0);
  }
};

// Width and height scale the font separately: the middle shape is 12.0 wide but only 9.2 high, so
// low rows keep the full advance.
FontShape shapeFor(int size) {
  if (size <= 8) return {kCharacterWidth / 2, 6.8, 7.5, 6.5};
  if (size < kCellHeight - 1) return {kCharacterWidth, 12.0, 9.2, 8.0, 0.5};
  return {kCharacterWidth, 12.6, 11.6, 11.0};
}

// The offset in the pixels of the first real pixel of logical column `x` in real row `row`.
std::ptrdiff_t offsetOf(int x, int row) {
  return std::ptrdiff_t{row} * Canvas::kPixelWidth + x * Canvas::kScale;
}

bool meet(const Rect& a, const Rect& b) {
  const Rect common = a.within(b);
  return common.width() > 0 && common.height() > 0;
}

// Cairo has fixed-point coordinates, and one bad value would spoil its context for good.
bool isDrawable(const Arc& shape) {
  constexpr float kReach = 100'000;
  // A comparison with a value that is not a number is false, so such values are refused too. The
  // inverse and the product are tested because valid parts can still give extremes: radius 1000
  // with aspect 1000 reaches 1,000,000.
  const auto inReach = [](float value) { return std::abs(value) <= kReach; };
  return inReach(shape.x) && inReach(shape.y) && shape.radius >= 0 && inReach(shape.radius) &&
         shape.aspect > 0 && inReach(1 / shape.aspect) && inReach(shape.aspect) &&
         inReach(shape.radius * shape.aspect) && inReach(shape.start) && inReach(shape.end);
}

}  // namespace

struct Canvas::Painter {
  struct Font {
    std::shared_ptr<cairo_scaled_font_t> scaled;
    std::map<char16_t, unsigned long> glyphs;
  };

  // The surface draws straight into `pixels` without a copy, so the vector must outlive the
  // painter and never be resized.
  explicit Painter(std::vector<std::uint32_t>& pixels)
      : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                    CAIRO_FORMAT_RGB24, kPixelWidth, kPixelHeight,
                                                    kPixelWidth * sizeof(std::uint32_t)),
                cairo_surface_destroy),
        context(cairo_create(surface.get()), cairo_destroy) {
    cairo_t* cairo = context.get();
    // From here on all coordinates given to Cairo are logical, and a line width of 1 covers two
    // real pixels.
    cairo_scale(cairo, kScale, kScale);
    cairo_set_line_width(cairo, 1);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_SQUARE);
    // Fixed options give the same pixels whatever the desktop's font settings are.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
  }

  cairo_t* inColour(short colour) const {
    const std::uint32_t rgb = rgbOf(colour);
    cairo_set_source_rgb(context.get(), (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
    return context.get();
  }

  // Fonts are kept by height alone, which works because each shape from shapeFor has a height of
  // its own. A new shape with a height already in use would get the other's font.
  Font& fontFor(const FontShape& shape) {
    Font& font = fonts[shape.height];
    if (!font.scaled) {
      cairo_matrix_t matrix;
      cairo_matrix_init_scale(&matrix, shape.width, shape.height);
      cairo_select_font_face(context.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                             CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_matrix(context.get(), &matrix);
      // Cairo keeps ownership of the font it returns, so the shared pointer needs a reference of
      // its own to give back.
      font.scaled.reset(cairo_scaled_font_reference(cairo_get_scaled_font(context.get())),
                        cairo_scaled_font_destroy);
    }
    return font;
  }

  static unsigned long glyphFor(Font& font, char16_t character) {
    const auto [known, isNew] = font.glyphs.try_emplace(character);
    if (isNew) {
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      cairo_scaled_font_text_to_glyphs(font.scaled.get(), 0, 0,
                                       toUtf8(std::u16string(1, character)).c_str(), -1, &glyphs,
                                       &count, nullptr, nullptr, nullptr);
      // When no glyph comes back the entry stays 0, and is kept, so the character is not looked up
      // again.
      if (count > 0) known->second = glyphs->index;
      cairo_glyph_free(glyphs);
    }
    return known->second;
  }

  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context;
  std::map<double, Font> fonts;
};

Canvas::Canvas()
    : pixels_(std::size_t{kPixelWidth} * kPixelHeight, rgbOf(kDesktop)),
      painter_(std::make_unique<Painter>(pixels_)) {}

// Stands here because destroying the pointer needs the complete Painter.
Canvas::~Canvas() = default;

// Corners are inclusive and may come in any order. The area is cut to the view port here as well
// as by Cairo's clip, since the text plane does not know the clip and would lose text outside it.
void Canvas::fill(const Rect& area, short colour) {
  const Rect visible = area.ordered().within(viewPort_);
  if (colour == kTransparent || visible.width() < 1 || visible.height() < 1) return;
  cairo_t* cairo = painter_->inColour(colour);
  cairo_rectangle(cairo, visible.x1, visible.y1, visible.width(), visible.height());
  cairo_fill(cairo);
  // A rule that crosses a text does not wipe it out.
  if (visible.width() > 1 && visible.height() > 1) textPlane_.erase(visible);
}

// Each side is one pixel thick, so fill leaves the text plane alone.
void Canvas::outline(const Rect& area, short colour) {
  const auto [x1, y1, x2, y2] = area;
  for (const Rect& side :
       {Rect{x1, y1, x2, y1}, Rect{x1, y2, x2, y2}, Rect{x1, y1, x1, y2}, Rect{x2, y1, x2, y2}}) {
    fill(side, colour);
  }
}

void Canvas::line(Point from, Point to, short colour, short pattern) {
  const Rect bounds{from.x, from.y, to.x, to.y};
  const bool solid = pattern == kSolidLine;
  if (solid && (from.x == to.x || from.y == to.y)) {
    fill(bounds, colour);
    return;
  }
  if (colour == kTransparent || !meet(bounds.ordered(), viewPort_)) return;
  // The square caps lengthen each dash by one pixel: two on, two off.
  constexpr std::array<double, 2> kDashes = {1, 3};
  cairo_t* cairo = painter_->inColour(colour);
  // The dash setting stays in the context, so a solid line must clear it with a count of 0.
  cairo_set_dash(cairo, kDashes.data(), solid ? 0 : kDashes.size(), 0);
  cairo_move_to(cairo, from.x + 0.5, from.y + 0.5);
  cairo_line_to(cairo, to.x + 0.5, to.y + 0.5);
  cairo_stroke(cairo);
}

void Canvas::arc(const Arc& shape, short colour) {
  if (colour == kTransparent || !isDrawable(shape)) return;
  double sweep = double{shape.end} - shape.start;
  // An arc that ends before it starts runs on through zero: from three quarters of a turn to one
  // quarter the sweep is minus a half, which becomes plus a half.
  if (sweep < 0) sweep = std::fmod(sweep, Arc::kFullTurn) + Arc::kFullTurn;
  sweep = std::min<double>(sweep, Arc::kFullTurn);
  const double start = std::fmod(shape.start, Arc::kFullTurn);

  cairo_t* cairo = painter_->inColour(colour);
  cairo_save(cairo);
  cairo_translate(cairo, shape.x + 0.5, shape.y + 0.5);
  // Cairo's angles grow clockwise on a screen whose y points down; the negative scale turns them
  // round, and the aspect stretches the height.
  cairo_scale(cairo, 1, -shape.aspect);
  cairo_arc(cairo, 0, 0, shape.radius, start, start + sweep);
  // The path survives the restore but the scale does not, so the pen keeps an even width instead
  // of being squashed with the ellipse.
  cairo_restore(cairo);
  cairo_set_dash(cairo, nullptr, 0, 0);
  cairo_stroke(cairo);
}

void Canvas::text(Point topLeft, const B_String& text, short ink, short paper, int size) {
  ++textsWritten_;
  if (text.empty()) return;
  const FontShape shape = shapeFor(size);
  // Must come before the new characters are entered, or it would erase them. Five characters with
  // an advance of 8 and size 14 fill 40 by 14 pixels.
  fill({topLeft.x, topLeft.y, topLeft.x + text.len() * shape.advance - 1, topLeft.y + size - 1},
       paper);

  Painter::Font& font = painter_->fontFor(shape);
  std::vector<cairo_glyph_t> glyphs;
  TextPlane::Glyph glyph{topLeft, shape.advance, 0, paper == kHighlight};
  for (const char16_t character : text.view()) {
    const int code = basis::codeOf(character);
    const bool hasInk = code > ' ' || code == 30 || code == 31;
    // A character whose anchor is outside the view port is neither recorded nor drawn; one that
    // merely sticks out is recorded whole and clipped by Cairo. Skipped characters still advance
    // the position.
    if (hasInk && viewPort_.contains(glyph.anchor())) {
      glyph.character = character;
      textPlane_.put(glyph);
      glyphs.push_back({Painter::glyphFor(font, character), static_cast<double>(glyph.at.x),
                        topLeft.y + shape.baselineOf(code)});
    }
    glyph.at.x += shape.advance;
  }
  cairo_t* cairo = painter_->inColour(ink);
  cairo_set_scaled_font(cairo, font.scaled.get());
  cairo_show_glyphs(cairo, glyphs.data(), static_cast<int>(glyphs.size()));
}

void Canvas::setViewPort(const Rect& area) {
  viewPort_ = area.ordered().within(kWholeScreen);
  cairo_t* cairo = painter_->context.get();
  // A Cairo clip can only shrink, so the old one is dropped first. An area off the screen has a
  // negative width, which Cairo would draw as a rectangle to the other side; 0 makes the clip
  // empty instead.
  cairo_reset_clip(cairo);
  cairo_rectangle(cairo, viewPort_.x1, viewPort_.y1, std::max(viewPort_.width(), 0),
                  std::max(viewPort_.height(), 0));
  cairo_clip(cairo);
}

Canvas::Patch Canvas::save(const Rect& area) const {
  const Rect kept = area.ordered().within(kWholeScreen);
  // The view port plays no part in what is kept. An empty area gets y2 = -1, so restore copies no
  // rows for it.
  if (kept.width() < 1 || kept.height() < 1) return {{0, 0, -1, -1}, {}, {}};
  Patch patch{kept, {}, textPlane_.glyphsIn(kept)};
  patch.pixels.reserve(kept.width() * kept.height() * kScale * kScale);
  for (int row = kept.y1 * kScale; row < (kept.y2 + 1) * kScale; ++row) {
    const auto start = pixels_.begin() + offsetOf(kept.x1, row);
    patch.pixels.insert(patch.pixels.end(), start, start + kept.width() * kScale);
  }
  return patch;
}

void Canvas::restore(const Patch& patch) {
  const Rect& area = patch.area;
  auto source = patch.pixels.begin();
  for (int row = area.y1 * kScale; row < (area.y2 + 1) * kScale; ++row) {
    std::copy_n(source, area.width() * kScale, pixels_.begin() + offsetOf(area.x1, row));
    source += area.width() * kScale;
  }
  // The rows were copied past Cairo and its clip, so Cairo has to be told that its surface
  // changed.
  cairo_surface_mark_dirty(painter_->surface.get());
  textPlane_.erase(area);
  for (const TextPlane::Glyph& glyph : patch.glyphs) textPlane_.put(glyph);
}

std::uint32_t Canvas::rgbAt(Point point) const {
  // Reads the top left real pixel of the logical one; the high byte is unused in Cairo's RGB24 and
  // is masked away.
  return pixels_.at(offsetOf(point.x, point.y * kScale)) & 0xFFFFFF;
}

std::uint32_t Canvas::rgbOf(short colour) { return kPalette[paletteEntryOf(colour)]; }

// Cairo's own file writing names no cause, so the file is ours and so is its error.
void Canvas::writePng(const std::filesystem::path& file) const {
  const auto cannotWrite = [&](int error) {
    return std::runtime_error("cannot write " + file.string() + ": " + std::strerror(error));
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wb"),
                                                               std::fclose);
  if (!stream) throw cannotWrite(errno);
  const auto write = [](void* target, const unsigned char* data, unsigned int length) {
    const bool written = std::fwrite(data, 1, length, static_cast<std::FILE*>(target)) == length;
    return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  };
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(painter_->surface.get(), write, stream.get());
  // Flushing here brings out a full disk while it can still be reported, as the result of the
  // closing is dropped. After a failed write the flush is skipped and cannot overwrite errno.
  if (status == CAIRO_STATUS_WRITE_ERROR || std::fflush(stream.get()) != 0) {
    throw cannotWrite(errno);
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
  }
}

}  // namespace platform
