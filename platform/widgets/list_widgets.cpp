/*
 * Lays out, draws and runs a list dialog of columns and rows. P_listewerte comes first: it removes
 * the former dialog, chooses frame and padding, fills the rectangles in the caller's column and
 * button arrays, and draws the empty window. P_listeschreiben then paints cells from those
 * rectangles, and P_grcurs02 moves the highlight and turns keys and clicks into key names. Frame,
 * row count and padding are kept in one shared `dialog`, so a second dialog makes the rectangles
 * of the first one stale. The selection functions keep marked entries in a string and show them in
 * column 0.
 */
#include "platform/widgets/list_widgets.h"

#include <algorithm>
#include <optional>

#include "platform/runtime/conversions.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/keys.h"
#include "platform/screen/ornaments.h"
#include "platform/widgets/input.h"

namespace platform {
namespace {

constexpr int kHeadingHeight = 16;
constexpr int kButtonBarHeight = 18;
constexpr int kTickButtonRoom = 30;  // for two lines of tick buttons below the bar
constexpr int kEnterWidth = 52;
constexpr int kArrowWidth = 22;
constexpr int kSmallestWidth = kEnterWidth + 2 * kArrowWidth + 16;
constexpr int kWidestPadding = 4;
constexpr int kSmallTextSize = 10;  // for rows lower than a text cell
constexpr char16_t kMark[] = u"X";
constexpr int kFirstTickButton = kEnterButton + 1;

// The dialog on the screen.
struct {
  WindowHandle handle = 0;
  Rect frame;
  int rows = 0;
  int padding = 0;  // between a cell's edge and its text
  bool isPaged = false;
  bool hasEnter = false;
} dialog;

RowSpan rowsWritten;

Canvas& canvas() { return activeLayer().canvas(); }

int charactersOf(const liste& column) {
  return std::clamp<int>(std::max(column.ueberschriftlaenge, column.breite), 0, kCellLength);
}

void drawCell(const liste& column, int row, bool highlighted) {
  const listenzeile& cell = column.zeile(row);
  const Rect area = cell.rect;
  // A rectangle still filled with zeros belongs to a column that was not laid out; it is skipped.
  if (area.width() < 2) return;
  const int size = area.height() < kCellHeight ? kSmallTextSize : kCellHeight;
  const short paper = highlighted ? kHighlight : kPaper;
  canvas().fill({area.x1, area.y1, area.x2 - 1, area.y2}, paper);
  canvas().text({area.x1 + dialog.padding, area.y1}, cell.text.str().leftB(charactersOf(column)),
                highlighted ? kHighlightText : kInk, paper, size);
  if (area.x2 < dialog.frame.x2) canvas().line({area.x2, area.y1}, {area.x2, area.y2}, kRule);
}

void drawRow(const B_Array<liste>& columns, int first, int last, int row, bool highlighted) {
  // layOutColumns gives all 20 rows a rectangle, even those the dialog does not have, so this
  // check keeps them from being painted below it.
  if (row < 1 || row > dialog.rows) return;
  for (int column = first; column <= last; ++column) drawCell(columns(column), row, highlighted);
}

// The columns' rectangles. Each ends on its separator; the last one takes what room is left.
void layOutColumns(B_Array<liste>& columns, int first, int last, int rowHeight) {
  const int top = dialog.frame.y1 + kTitleBarHeight + kHeadingHeight;
  int left = dialog.frame.x1 + 1;
  for (int index = first; index <= last; ++index) {
    liste& column = columns(index);
    // Text, padding on both sides and one pixel for the separator. chooseFrame adds up the same
    // parts, so the two must change together.
    const int width = charactersOf(column) * kCharacterWidth + 2 * dialog.padding + 1;
    const int right = index == last ? dialog.frame.x2 : left + width - 1;
    for (int y = top; listenzeile & cell : column.zeile) {
      cell.rect = ShortRect::of({left, y, right, y + rowHeight - 1});
      y += rowHeight;
    }
    left = right + 1;
  }
}

void layOutButtons(B_Array<button>& buttons) {
  const Rect& frame = dialog.frame;
  const auto inBar = [&](int left, int width) {
    return ShortRect::of({left, frame.y2 - kButtonBarHeight + 3, left + width - 1, frame.y2 - 3});
  };
  const int arrows = frame.x2 - 2 * (kArrowWidth + 2);
  // A button the dialog lacks gets a rectangle of zeros, which also clears what an earlier dialog
  // left in the caller's array.
  buttons(kPageBackButton).rect = dialog.isPaged ? inBar(arrows, kArrowWidth) : ShortRect();
  buttons(kPageOnButton).rect =
      dialog.isPaged ? inBar(arrows + kArrowWidth + 2, kArrowWidth) : ShortRect();
  buttons(kCloseButton).rect = ShortRect::of(closeBoxOf(frame));
  buttons(kEnterButton).rect = dialog.hasEnter ? inBar(frame.x1 + 3, kEnterWidth) : ShortRect();
}

// Wide lists give up their padding before they leave the screen.
void chooseFrame(Point corner, const B_Array<liste>& columns, int first, int last, int bodyHeight,
                 const B_String& title) {
  int bare = 1;
  for (int column = first; column <= last; ++column) {
    bare += charactersOf(columns(column)) * kCharacterWidth + 1;
  }
  const int count = std::max(last - first + 1, 1);
  // The free pixels are shared among both sides of every column: 30 free pixels and 5 columns give
  // 30 / 10 = 3. A negative remainder gives 0, and count is at least 1 so the division holds for
  // an empty column range.
  dialog.padding = std::clamp((kScreenWidth - bare) / (2 * count), 0, kWidestPadding);
  const int titleWidth = std::min((title.trim().len() + 4) * kCharacterWidth, kScreenWidth);
  const int width = std::max({bare + 2 * count * dialog.padding, titleWidth, kSmallestWidth});
  const int height = kTitleBarHeight + kHeadingHeight + bodyHeight + kButtonBarHeight + 1;
  // With a mark column the place is sought for a dialog 30 pixels higher, so that growDialogTo
  // finds room below; the next line takes the frame back to its present height.
  dialog.frame = placeOnScreen(corner, width, height + (first == 0 ? kTickButtonRoom : 0));
  dialog.frame.y2 = dialog.frame.y1 + height - 1;
}

void growDialogTo(int bottom) {
  Rect& frame = dialog.frame;
  if (bottom <= frame.y2) return;
  const Rect added{frame.x1, frame.y2, frame.x2, bottom};
  const Rect covered = coveredBy(added);
  // The layer is told before anything is painted there, as P_listewerte opens the dialog before
  // drawing the window. The shadow goes first, since the face then covers the part that overlaps.
  activeLayer().extendDialog(covered);
  canvas().fill({added.x1 + kWindowShadow, added.y1, covered.x2, covered.y2}, kShadow);
  canvas().fill(added, kButtonFace);
  frame.y2 = bottom;
  canvas().outline({frame.x1, frame.y1 + kTitleBarHeight, frame.x2, frame.y2}, kRule);
}

// It is a control of the layer, so a caller may also switch it there.
void showPagingButton(const Rect& face, const B_String& arrow, bool enabled, bool joinsGroup) {
  ZLayer& layer = activeLayer();
  const ControlId id = layer.GetButtonID({face.x1, face.y1});
  // The identifier follows from the face's corner, so later calls find the button again and just
  // switch it.
  if (!layer.ControlExists(id)) {
    layer.CreateButton(face, id, joinsGroup);
    layer.SetButtonText(arrow, id);
  }
  layer.EnableButton(id, enabled);
}

// An added button may lie where one of the dialog's own was wiped off.
std::optional<B_String> keyOfButtonAt(Point at, const B_Array<button>& buttons) {
  for (int number = buttons.uBound(); number >= 1; --number) {
    if (!Rect(buttons(number).rect).encloses(at)) continue;
    constexpr const char16_t* kStandardKeys[] = {u"BILDZ", u"BILDV", u"ESC", u"ENTER"};
    // The table is ordered by button index less one; from 5 on the number becomes part of the
    // name, as in FKNOPF5.
    return number <= kEnterButton ? kStandardKeys[number - 1] : u"FKNOPF" + B_Str(number).trim();
  }
  return std::nullopt;
}

// Up and down wrap around at the ends. No value means the key is not a cursor key, and P_grcurs02
// then returns it.
std::optional<int> rowAfterKey(const B_String& key, int row, int lastRow) {
  if (key == keys::kUp) return row > 1 ? row - 1 : lastRow;
  if (key == keys::kDown) return row < lastRow ? row + 1 : 1;
  if (key == keys::kHome) return 1;
  if (key == keys::kEnd) return lastRow;
  return std::nullopt;
}

}  // namespace
}  // namespace platform

using namespace platform;

ShortRect ShortRect::of(const Rect& area) {
  return {static_cast<short>(area.x1), static_cast<short>(area.y1), static_cast<short>(area.x2),
          static_cast<short>(area.y2)};
}

// Takes the last column before the first, unlike the other functions here.
void P_listewerte(short x, short y, short lastColumn, short firstColumn, short rows,
                  short rowHeight, short singlePage, B_Array<button>& buttons,
                  const B_String& title, B_Array<liste>& columns) {
  ZLayer& layer = activeLayer();
  layer.removeDialog(dialog.handle);
  dialog.rows = std::clamp<int>(rows, 0, kListRows);
  // 0 gives paging and Enter, 1 Enter alone, and 2 neither.
  dialog.isPaged = singlePage == 0;
  dialog.hasEnter = singlePage != kSinglePageWithoutEnter;
  chooseFrame(cellCorner(x, y), columns, firstColumn, lastColumn, dialog.rows * rowHeight, title);
  layOutColumns(columns, firstColumn, lastColumn, rowHeight);
  layOutButtons(buttons);

  const Rect& frame = dialog.frame;
  dialog.handle = layer.openDialog(coveredBy(frame));
  drawWindow(canvas(), frame, title);
  const int top = frame.y1 + kTitleBarHeight + kHeadingHeight;
  const int bottom = top + dialog.rows * rowHeight;
  canvas().fill({frame.x1 + 1, top, frame.x2 - 1, bottom}, kPaper);
  canvas().line({frame.x1, bottom}, {frame.x2, bottom}, kRule);
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const int right = columns(column).zeile(1).rect.x2;
    canvas().line({right, top - kHeadingHeight}, {right, bottom}, kRule);
  }
  P_listeueberschiftausgeben(firstColumn, lastColumn, columns);
  if (dialog.hasEnter) drawButton(canvas(), buttons(kEnterButton).rect, u"Enter");
  P_listeknoepfe(true, true, buttons);
}

void P_listeschreiben(short firstColumn, short lastColumn, short toRow,
                      const B_Array<liste>& columns, short fromRow) {
  // With 20 rows, toRow 25 and fromRow 0 give 1 to 20. toRow 0 shows the whole page with fromRow
  // 1, but with fromRow 0 it shows nothing and records 1 to 0.
  const bool wholePage = toRow < fromRow;
  const int first = wholePage ? 1 : std::max<int>(fromRow, 1);
  const int last = wholePage ? dialog.rows : std::min<int>(toRow, dialog.rows);
  for (int row = first; row <= last; ++row) drawRow(columns, firstColumn, lastColumn, row, false);
  rowsWritten = {first, last};
}

RowSpan platform::rowsWrittenLast() { return rowsWritten; }

void P_listeueberschiftausgeben(short firstColumn, short lastColumn,
                                const B_Array<liste>& columns) {
  for (int index = firstColumn; index <= lastColumn; ++index) {
    const liste& column = columns(index);
    const Rect below = column.zeile(1).rect;
    const Rect band{below.x1, below.y1 - kHeadingHeight, below.x2 - 1, below.y1 - 1};
    canvas().fill(band, kHeadingBand);
    canvas().text({band.x1 + dialog.padding, band.y1 + 1},
                  column.ueberschrift.str().leftB(charactersOf(column)), kInk, kTransparent,
                  kCellHeight);
  }
}

void P_listeknoepfe(bool onFirstPage, bool onLastPage, const B_Array<button>& buttons) {
  if (!dialog.isPaged) return;
  showPagingButton(buttons(kPageBackButton).rect, B_Chr(kUpArrowCode), !onFirstPage, false);
  showPagingButton(buttons(kPageOnButton).rect, B_Chr(kDownArrowCode), !onLastPage, true);
}

B_String P_grcurs02(short& row, short firstColumn, short lastColumn, short validRows,
                    const B_Array<button>& buttons, const B_Array<liste>& columns) {
  const int lastRow = std::max(std::min<int>(validRows, dialog.rows), 1);
  const Rect firstCell = columns(firstColumn).zeile(1).rect;
  const Rect lastCell = columns(lastColumn).zeile(lastRow).rect;
  const Rect rowsAndBorder{firstCell.x1 - 1, firstCell.y1 - 1, lastCell.x2, lastCell.y2 + 1};
  row = static_cast<short>(std::clamp<int>(row, 1, lastRow));
  for (;;) {
    drawRow(columns, firstColumn, lastColumn, row, true);
    const Event event = awaitEvent(rowsAndBorder);
    // Taken back before the event is handled, so no row stays highlighted on return, while `row`
    // tells the caller where the cursor was.
    drawRow(columns, firstColumn, lastColumn, row, false);

    if (event.kind == Event::Kind::rightClick) return u"ESC";
    if (event.kind == Event::Kind::key) {
      const std::optional<int> moved = rowAfterKey(event.key, row, lastRow);
      if (!moved) return nameOfKey(event.key);
      row = static_cast<short>(*moved);
    } else if (const auto key = keyOfButtonAt(event.at, buttons)) {
      return *key;
    } else if (rowsAndBorder.encloses(event.at)) {
      // Rows 16 pixels high from y 100 on: a click at 135 gives 35 / 16 = 2, plus 1 is row 3.
      row = static_cast<short>((event.at.y - firstCell.y1) / firstCell.height() + 1);
    }
  }
}

void P_listepbutton(const button& pressed) {
  if (Rect(pressed.rect).width() < 2) return;
  canvas().outline(pressed.rect, kHighlight);
  // P_f1liste_prbutton draws the released look right after this, so the pressed one has to reach
  // the terminal here.
  activeLayer().terminal().flash(canvas());
}

void P_listerbutton(const button& released) {
  if (Rect(released.rect).width() > 1) canvas().outline(released.rect, kRule);
}

void P_f1liste_prbutton(const button& pressed) {
  P_listepbutton(pressed);
  P_listerbutton(pressed);
}

void P_f1liste1_ankreuzknopf(short number, Point at, const B_String& label,
                             B_Array<button>& buttons) {
  ShortRect& place = buttons(number).rect;
  // Cleared first, so a button without a label keeps no place from before.
  place = {};
  if (label.empty()) return;
  // Callers take `at` from the edges of the rows; the face lines up with the dialog's own buttons.
  const int right = std::min(at.x + (label.len() + 1) * kCharacterWidth, dialog.frame.x2 - 3);
  // For at.y = 200 the face runs from 204 to 216 and the dialog must reach 219, the same 3 pixels
  // that layOutButtons leaves below its buttons.
  const Rect face{at.x + 2, at.y + 4, right, at.y + kButtonBarHeight - 2};
  growDialogTo(face.y2 + 3);
  place = ShortRect::of(face);
  ZLayer& layer = activeLayer();
  const ControlId id = layer.GetButtonID({face.x1, face.y1});
  layer.CreateButton(face, id, number > kFirstTickButton);
  layer.SetButtonText(label.trim().leftB(std::max(face.width(), 0) / kCharacterWidth), id);
}

// Paints only; the rectangle in the caller's button array stays, and keyOfButtonAt still answers
// for it unless a button with a higher index lies there.
void P_f1liste_loescheknopf(const Rect& area, short colour) { canvas().fill(area, colour); }

void P_loeschebereich(const Rect& area) { canvas().fill(area, kButtonFace); }

void P_f1liste1_auswahlsuchen(const B_String& selection, const B_String& token, short row,
                              B_Array<liste>& columns) {
  columns(0).zeile(row).text = selection.contains(token) ? kMark : u"";
}

void P_f1liste_auswahlmerken(short row, const B_String& entry, int& count, B_String& selection,
                             B_Array<liste>& columns) {
  if (entry.empty()) return;
  const B_String token = u"|" + entry + u"|";
  // Drops the count and its bar but puts the bar back in front: "   2|A|B|" becomes "|A|B|". The
  // bars around the token keep entry A1 from matching A10.
  B_String entries = u"|" + selection.rTrim().midB(kSelectionCountWidth + 2);
  if (!entries.contains(token)) {
    entries += entry + u"|";
    ++count;
  } else {
    // Several rows may share an entry, and marking them all lists it for each.
    for (int at = entries.inStrB(token); at > 0; at = entries.inStrB(token, at)) {
      // The cut keeps the bar at `at`, which the next entry shares: taking A from "|A|A|" leaves
      // "|A|", found again at the same position, and then "|".
      entries = entries.leftB(at) + entries.midB(at + token.len());
      count = std::max(count - 1, 0);
    }
  }
  // Just the written count is capped at 9999; `count` itself goes on.
  selection =
      B_Str(std::min(count, kLargestSelectionCount)).rightAligned(kSelectionCountWidth) + entries;
  P_f1liste1_auswahlsuchen(selection, token, row, columns);
  drawRow(columns, 0, 0, row, false);
}
