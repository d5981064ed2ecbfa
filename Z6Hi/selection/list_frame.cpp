// The list frame's set-up and key input; list_frame_drawing.cpp has the rest.
#include "Z6Hi/selection/list_frame.h"

#include <algorithm>
#include <map>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/guards.h"
#include "Z6Hi/common/screen_texts.h"
#include "Z6Hi/selection/list_frame_geometry.h"
#include "Z6Hi/selection/poll_input.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/ZLayer.h"
#include "platform/screen/keys.h"

namespace z6hi {
namespace {

// The triangles of the DOS code page.
constexpr char16_t kUpArrow[] = u"\x1E";
constexpr char16_t kDownArrow[] = u"\x1F";

// Places the columns side by side with 3 pixels of padding on both sides of the text. A first
// column at 10 with 80 pixels of text gets x1 = 13 and x2 = 96; the next one starts at 97, so its
// x1 is 100. Element 0 is left alone.
void layOutColumns(const listenbeschreibung& description, Point firstRow,
                   B_Array<listeauftr>& columns) {
  constexpr int kPadding = 3;
  int left = firstRow.x;
  for (int i = 1; i <= description.spalten; ++i) {
    const int x1 = left + kPadding;
    const int x2 = x1 + description.breite(i) * kCharacterWidth + kPadding;
    columns(i) = {.x1 = static_cast<short>(x1),
                  .y1 = static_cast<short>(firstRow.y),
                  .x2 = static_cast<short>(x2),
                  .y2 = static_cast<short>(firstRow.y),
                  .laenge = description.laenge(i),
                  .attr1 = description.attr1(i),
                  .breite = description.breite(i),
                  .kennz = description.kennz(i),
                  .listenart = description.listenart(i),
                  .stil = description.stil(i)};
    left = x2 + 1;
  }
}

// The title may be as long as all columns together, a heading as long as its column.
void readTitles(const listenbeschreibung& description, B_Array<B_String>& titles) {
  int totalWidth = 0;
  for (int i = 1; i <= description.spalten; ++i) totalWidth += description.breite(i);

  // Keeps the loaded sections, so that headings from the same one do not load it again.
  std::map<short, FormText> sections;
  for (int i = 0; i <= description.spalten; ++i) {
    const short number = description.textnr(i);
    if (number <= 0) continue;
    if (!sections.contains(number)) sections.emplace(number, loadFormText(number));
    const B_String line = sections.at(number).line(description.textzeile(i).str().asc());
    const B_String text = line.leftB(i == 0 ? totalWidth : description.breite(i));
    // The cut to the width comes first, so a "#" behind it is not seen. "Name#x" in a column of 10
    // becomes "Name", and a text that begins with "#" becomes empty.
    const int mark = text.inStrB(u"#");
    titles(i) = (mark > 0 ? text.leftB(mark - 1) : text).rTrim();
  }
}

buttonauftr makeButton(const B_String& key, Point corner, int width, int height) {
  buttonauftr made;
  made.setOn(true);
  made.x1 = static_cast<short>(corner.x);
  made.y1 = static_cast<short>(corner.y);
  made.x2 = static_cast<short>(corner.x + width);
  made.y2 = static_cast<short>(corner.y + height);
  made.taste = key;
  return made;
}

// The order must match FrameButton and the button texts in P_f1auf_initliste. For rows that end at
// x = 300, page up spans 253 to 273 and page down 277 to 297, both starting at the lower edge of
// the last row.
B_Array<buttonauftr> makeButtons(const tastenkodes& codes, Point corner, const Rect& allRows) {
  return B_Array<buttonauftr>::from(
      1, {makeButton(codes.bildhoch, {allRows.x2 - 47, allRows.y2}, 20, 10),
          makeButton(codes.bildrunter, {allRows.x2 - 23, allRows.y2}, 20, 10),
          makeButton(codes.esc, {corner.x + 2, corner.y + 1}, 21, 8),
          makeButton(codes.enter, {allRows.x1, allRows.y2}, 50, 10)});
}

// Left, right, Tab and Shift+Tab are not among the ending keys and leave the wait running. The
// codes must be filled before this is asked.
bool endsTheWait(const B_String& key, const tastenkodes& codes) {
  const B_String endingKeys[] = {u"M1",          u"M2",       codes.enter,  codes.f10,
                                 codes.esc,      codes.hoch,  codes.runter, codes.bildrunter,
                                 codes.bildhoch, codes.altf4, codes.altf10, codes.ende,
                                 codes.pos1};
  return std::ranges::count(endingKeys, key) > 0;
}

}  // namespace

Rect rowBand(const B_Array<listeauftr>& columns, int columnCount, int rowHeight, int firstRow,
             int lastRow) {
  // Needs at least one column. With y1 = 100 and a row height of 16, rows 3 to 5 span 132 to 180,
  // which is where row 6 begins.
  return {columns(1).x1, columns(1).topOfRow(firstRow, rowHeight), columns(columnCount).x2,
          columns(1).y2 + lastRow * rowHeight};
}

// Has to run before P_f1auf_initliste, which copies four of the codes into the buttons.
void P_f1auf_tastenkodesbelegen(tastenkodes& codes) {
  const ErrorLine line{405000060};
  codes.enter = keys::kEnter;
  codes.esc = keys::kEsc;
  codes.f10 = keys::kF10;
  codes.hoch = keys::kUp;
  codes.runter = keys::kDown;
  codes.links = keys::kLeft;
  codes.rechts = keys::kRight;
  codes.bildrunter = keys::kPageDown;
  codes.bildhoch = keys::kPageUp;
  codes.altf4 = keys::kAltF4;
  codes.altf10 = keys::kAltF10;
  codes.ende = keys::kEnd;
  codes.pos1 = keys::kHome;
  codes.tab = keys::kTab;
  codes.shifttab = keys::kShiftTab;
}

void P_f1auf_initliste(const tastenkodes& codes, const short& rowHeight, const short& listNumber,
                       const short& x, const short& y, const short& rows, short& columnCount,
                       B_Array<B_String>& titles, short& buttonCount, B_Array<buttonauftr>& buttons,
                       B_Array<B_String>& buttonTexts, B_Array<listeauftr>& columns,
                       short& windowFlag) {
  const ErrorLine line{405000020};
  // Taken before the redim below, while `columns` still holds what the caller passed.
  const int head = headHeightOf(columns);
  listenbeschreibung description;
  const short status = P_fuellenmenu(description, u"AUL" + B_mkiS(listNumber));
  if (!delivered(status)) {
    windowFlag = errorOfStatus(status);
    return;
  }

  windowFlag = flagOf(description.fensterart == u"H");
  columnCount = description.spalten;
  // Keeps the lower bound, so an array that begins at 1 gets no element 0.
  columns.redim(columns.lBound(), columnCount);
  titles.redim(0, columnCount);
  // Has to come before the buttons, whose places are computed from the finished columns.
  layOutColumns(description, {x, y + head}, columns);
  readTitles(description, titles);
  // Without a window of its own the list leaves the buttons, their count and their texts as the
  // caller passed them.
  if (windowFlag == kFalse) return;

  buttonCount = kFrameEnter;
  buttons = makeButtons(codes, {x, y}, rowBand(columns, columnCount, rowHeight, 1, rows));
  buttonTexts = B_Array<B_String>::from(1, {kUpArrow, kDownArrow, u"", u"Enter"});
}

void P_f1auf_editfeld(const tastenkodes& codes, const short& rowHeight, const short& columnCount,
                      const B_Array<listeauftr>& columns, const short& row, const short& textColour,
                      const short& background, const B_Array<B_String>& page, B_String& key,
                      short& mouseX, short& mouseY, const short& firstRow, const short& lastRow) {
  const ErrorLine line{405000010};
  ZLayer& layer = activeLayer();
  layer.EnableDoubleClick(true);
  // Building the guard already forces the key output and keeps the value that the call returned.
  // The guard puts it back and ends double clicks on the way out, also when an error leaves the
  // wait.
  const AtExit restoreInput([&layer, keyOutput = layer.ForceKeyOutput(1)] {
    layer.EnableDoubleClick(false);
    layer.ForceKeyOutput(keyOutput);
  });
  layer.SetDoubleClickRect(rowBand(columns, columnCount, rowHeight, firstRow, lastRow));
  // The row is still highlighted when the wait ends, so the caller has to repaint it before
  // marking another.
  P_f1auf_zeileaktivpassiv(rowHeight, columnCount, row, columns, page, textColour, background);
  do {
    // A key that does not end the wait is dropped and overwritten by the next one, but the mouse
    // position may have changed meanwhile.
    key = pollInput(mouseX, mouseY);
  } while (!endsTheWait(key, codes));
}

}  // namespace z6hi
