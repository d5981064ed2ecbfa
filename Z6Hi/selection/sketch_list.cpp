/*
 * Draws the dialog in which sketches are listed, waits for input and asks the sketch service what
 * exists. The cells' rectangles fix the layout: the dialog, its graphics window, the rules and the
 * headings are all offsets from them. Drawing goes from the window to the rules, then to the
 * buttons with their captions and last to the headings, because the rules need the window and the
 * captions need existing buttons. The two service calls at the end share one table that translates
 * a kind into the service's codes and types.
 */
#include "Z6Hi/selection/sketch_list.h"

#include <utility>

#include "Z6Hi/common/guards.h"
#include "Z6Hi/selection/poll_input.h"
#include "Z6Hi/selection/sketch_figures.h"
#include "platform/records/record_manager.h"
#include "platform/screen/ZLayer.h"

namespace z6hi {
namespace {

constexpr short kTallRowsMode = 1;
// The last column holds a description and, from this far in, the row's picture.
constexpr int kPictureOffset = 204;
constexpr int kDescriptionColumn = 2;

// Refers to the caller's cells, so it must not outlive them. Cells are stored row by row and
// counted from 1: with 3 columns, row 2 column 1 is cell 4.
struct Grid {
  const B_Array<listtexthiskizz>& cells;
  int rows;
  int columns;
  bool hasTallRows;

  Rect cell(int row, int column) const { return cells((row - 1) * columns + column).rect; }
};

// Returns the graphics window.
Rect openDialog(const Grid& grid, int lastColumnWidth, const B_String& title) {
  const Rect first = grid.cell(1, 1);
  const int left = first.x1 - 4;
  const int top = first.y1 - 30;
  // The last column's width is given in characters and converted to pixels here.
  const int right = grid.cell(1, grid.columns).x1 + lastColumnWidth * kCharacterWidth + 4;
  const int bottom = grid.cell(grid.rows, grid.columns).y1 + 29 + (grid.hasTallRows ? 30 : 2);
  // The graphics window lies inside the dialog's frame. With the first cell at 20, 60, left and
  // top are 16 and 30, and the window begins at 23, 46.
  const Rect window{left + 7, top + 16, right - 7, bottom - 19};
  activeLayer().AddDialog({left - 1, top - 2, right + 1, bottom + 1}, title);
  activeLayer().CreateGrafikFenster(window, ZLayer::GetGrafikID(), kWindowColourCode);
  return window;
}

void drawRules(const Grid& grid, const Rect& window) {
  const auto drawUpright = [&](int x) {
    drawBetween({x, window.y1, x, window.y2}, colour(Colour::rule));
  };
  for (int row = 1; row <= grid.rows; ++row) {
    const int y = grid.cell(row, 1).y1 - 1;
    drawBetween({window.x1, y, window.x2, y}, colour(Colour::rule));
  }
  // Starts at column 2, since a rule stands to the left of its column and the first column needs
  // none. The rule after the loop parts the description from the picture within the last column.
  for (int column = 2; column <= grid.columns; ++column) drawUpright(grid.cell(1, column).x1 - 4);
  drawUpright(grid.cell(grid.rows, grid.columns).x1 + kPictureOffset);
}

// The dialog has a close box of its own.
void createButtons(const B_Array<button>& buttons, int count) {
  bool joinsGroup = false;
  for (int number = 1; number <= count; ++number) {
    if (number == kCloseButton) continue;
    const Rect place = buttons(number).rect;
    // The button's frame is shifted a little, but its identifier comes from the unshifted corner.
    // P_hiskizz_gebeknoepfeaus finds the button by that same corner, so both must be given the
    // same point.
    activeLayer().CreateButton({place.x1 - 1, place.y1 - 2, place.x2 - 2, place.y2},
                               activeLayer().GetButtonID({place.x1, place.y1}),
                               std::exchange(joinsGroup, true));
  }
  const auto label = [&](int number, const B_String& caption) {
    P_hiskizz_gebeknoepfeaus(buttons(number).rect.x1, buttons(number).rect.y1, caption, kTrue);
  };
  label(kPageBackButton, B_Chr(kUpArrowCode));
  label(kPageOnButton, B_Chr(kDownArrowCode));
  label(kEnterButton, u"ENTER");
}

// Where a heading lies, from the left and the right edge of the cell below it.
struct HeadingOffsets {
  int bandLeft;
  int bandRight;
  int text;
};

HeadingOffsets headingOffsetsOf(const Grid& grid, int column) {
  // The heading after the last column belongs to the picture, which has no cell of its own. With 2
  // columns, heading 3 uses cell 2, its band starting 205 pixels in and its text 210.
  if (column > grid.columns) return {kPictureOffset + 1, -2, kPictureOffset + 6};
  if (column == kDescriptionColumn) return {-3, grid.hasTallRows ? -61 : -37, 1};
  return {4, 3, 5};
}

void drawHeading(const Grid& grid, int column, const B_String& heading) {
  const Rect cell = grid.cell(1, std::min(column, grid.columns));
  const HeadingOffsets offsets = headingOffsetsOf(grid, column);
  // The band is filled first, as it would cover the text otherwise. Its lower edge is reckoned
  // from the cell's bottom, hence the larger offset for tall rows.
  activeLayer().Gr_Line({cell.x1 + offsets.bandLeft, cell.y1 - 13},
                        {cell.x2 + offsets.bandRight, cell.y2 - (grid.hasTallRows ? 42 : 16)},
                        kHeadingColourCode, Stroke::filledBox);
  P_gebetextaus(saturated<short>(cell.x1 + offsets.text), saturated<short>(cell.y1 - 12), 1,
                heading, 0, colour(Colour::headingText), colour(Colour::headingBand), kCellHeight);
}

// What the sketch service knows a kind of sketch by.
struct SketchKind {
  B_Array<B_String> codes;
  B_String types;
};

// The codes serve the listing and the types the check for existence. An unknown kind leaves both
// empty, and the service is still called with them.
SketchKind sketchKindOf(short kind) {
  using Codes = B_Array<B_String>;
  switch (kind) {
    case 1:
      return {Codes::from(1, {u"PQ", u"BA", u"BI", u"FA", u"FI", u"EK", u"ES", u"EZ"}), u"TZP"};
    case 2:
      return {Codes::from(1, {u"FF"}), u"Z"};
    case 3:
      return {Codes::from(1, {u"KU"}), u"P"};
    case 4:
      return {Codes::from(1, {u"XX"}), u"P"};
    default:
      return {};
  }
}

}  // namespace

void P_hiskizze_listezeichnen(const short& mode, const short& rows, const short& columns,
                              const short& buttonCount, const B_Array<button>& buttons,
                              const B_Array<short>& widths, const B_Array<listtexthiskizz>& cells,
                              const B_Array<B_String>& /*unusedTexts*/,
                              const B_Array<B_String>& titles) {
  const ErrorLine line{403068030};
  const Grid grid{cells, rows, columns, mode == kTallRowsMode};
  // The dialog is opened while the arguments are evaluated, so the window is there before
  // drawRules starts.
  drawRules(grid, openDialog(grid, widths(columns), titles(0)));
  createButtons(buttons, buttonCount);
  // `titles` must reach from 0, the dialog's own title, to one past the last column, the picture's
  // heading. An empty title leaves out its band too.
  for (int column = 1; column <= columns + 1; ++column) {
    if (!titles(column).empty()) drawHeading(grid, column, titles(column));
  }
}

void P_hiskizz_gebeknoepfeaus(const short& x, const short& y, const B_String& text,
                              const short& setsText) {
  const ErrorLine line{403068010};
  ZLayer& layer = activeLayer();
  const ControlId id = layer.GetButtonID({x, y});
  // A single blank as text means a disabled button; an empty text leaves it enabled. This holds
  // even when `setsText` is 0 and the caption stays as it was.
  const bool enabled = text != u" ";
  if (setsText != 0) layer.SetButtonText(text, id);
  // A disabled button that kept the focus would swallow the keys.
  if (!enabled) {
    // The focus goes to the graphics window if there is one. It has to move before the button is
    // disabled below.
    if (layer.ControlExists(ZLayer::GetGrafikID())) {
      layer.SetFocusToControlID(ZLayer::GetGrafikID());
    } else {
      layer.SetFocusToControl();
    }
  }
  layer.EnableButton(id, enabled);
}

void P_gebetextaus(const short& x, const short& y, const short& /*unused1*/, const B_String& text,
                   const short& /*unused2*/, const short& ink, const short& /*unused3*/,
                   const short& size) {
  const ErrorLine line{403068000};
  // Just the highlight colour is told apart; any other ink, the heading colour included, comes out
  // in the normal text colour.
  const bool highlighted = ink == colour(Colour::highlightText);
  activeLayer().Gr_TextOut({x, y}, text, highlighted ? kHighlightTextColourCode : kTextColourCode,
                           kTransparent, size);
}

void P_hiskizze_editkurz(B_String& key, short& mouseX, short& mouseY) {
  const ErrorLine line{403068020};
  // Returns with a key that is not empty. Each round passes the mouse variables to the poll again,
  // so they belong to the last one.
  do {
    key = pollInput(mouseX, mouseY);
  } while (key.empty());
}

short F_skz_listeskizze(const short& /*unused1*/, const short& /*unused2*/, const short& kind,
                        B_String& list, B_String& second) {
  const ErrorLine line{403068050};
  second = {};
  B_String reply;
  const bool listed = F_skzdr_ServiceTarn_ListeSkizze(sketchKindOf(kind).codes, reply);
  // Whatever the service left in `reply` is dropped on failure, so the caller gets an empty list
  // together with the error.
  list = listed ? reply : B_String();
  return listed ? btr::kOk : errorOfStatus(btr::kKeyNotFound);
}

void P_skz_skizzepruefen(const B_String& name, const short& kind, short& exists) {
  // Trailing blanks are cut off the name before the service sees it. The answer is 1 or 0.
  exists = F_skzdr_ServiceTarn_ExistSkizze(name.rTrim(), sketchKindOf(kind).types) ? 1 : 0;
}

}  // namespace z6hi
