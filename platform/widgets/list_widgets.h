// List dialogs: a window of columns and rows with a cursor, paging buttons and tick buttons.
//
// There is one list dialog at a time. A new one replaces it, and it stays on the screen until then
// or until the layer's dialog is removed. The widgets fill the rectangles in the caller's arrays;
// they never interpret a button's state.
#pragma once

#include "basis/B_Array.h"
#include "basis/B_FixString.h"
#include "basis/B_TxD_Array.h"
#include "platform/screen/geometry.h"

inline constexpr int kListRows = 20;
inline constexpr int kCellLength = 50;

// The four shorts with which rows and buttons begin.
struct ShortRect {
  short x1 = 0;
  short y1 = 0;
  short x2 = 0;
  short y2 = 0;

  static ShortRect of(const Rect& area);
  operator Rect() const { return {x1, y1, x2, y2}; }
};

struct listenzeile {
  ShortRect rect;
  B_TxD_Array<short, 1, 2> frei;
  B_FixString<kCellLength> text;
};
static_assert(sizeof(listenzeile) == 112);

// One column. Column 0, when it is shown, holds the marks.
struct liste {
  B_TxD_Array<listenzeile, 1, kListRows> zeile;
  B_FixString<kCellLength> ueberschrift;
  short ueberschriftlaenge = 0;
  short breite = 0;  // in characters; the column is as wide as the larger of the two
  B_FixString<1> modus;
  short hoehe = 0;
};
static_assert(sizeof(liste) == 2348);

struct button {
  ShortRect rect;
  short frei1 = 0;
  short zustand = 0;  // the caller's own
  short frei2 = 0;
};
static_assert(sizeof(button) == 14);

// The indexes of the buttons. Further ones are added with P_f1liste1_ankreuzknopf.
inline constexpr int kPageBackButton = 1;
inline constexpr int kPageOnButton = 2;
inline constexpr int kCloseButton = 3;
inline constexpr int kEnterButton = 4;

// The character codes of the arrows on the paging buttons.
inline constexpr int kUpArrowCode = 30;
inline constexpr int kDownArrowCode = 31;

// As `singlePage`: no paging buttons, and no Enter button either.
inline constexpr short kSinglePageWithoutEnter = 2;

// Opens the dialog at text column `x` and line `y`, moved as far as needed to be on the screen.
// It has `rows` rows (0 to 20) of `rowHeight` pixels, and paging buttons when `singlePage` is 0.
void P_listewerte(short x, short y, short lastColumn, short firstColumn, short rows,
                  short rowHeight, short singlePage, B_Array<button>& buttons,
                  const B_String& title, B_Array<liste>& columns);

// Shows the cells of rows `fromRow` (0 counts as 1) to `toRow`, as far as the dialog has them.
// A `toRow` below `fromRow` shows the whole page.
void P_listeschreiben(short firstColumn, short lastColumn, short toRow,
                      const B_Array<liste>& columns, short fromRow);

namespace platform {

// The first and the last row that P_listeschreiben showed at its last call, 0 and 0 before any.
// A blank row looks the same whether it was written or not; this tells them apart.
struct RowSpan {
  int first = 0;
  int last = 0;

  bool operator==(const RowSpan&) const = default;
};
RowSpan rowsWrittenLast();

}  // namespace platform

// Shows the headings of these columns again.
void P_listeueberschiftausgeben(short firstColumn, short lastColumn, const B_Array<liste>& columns);

// Switches the paging buttons: back is off on the first page, on is off on the last.
void P_listeknoepfe(bool onFirstPage, bool onLastPage, const B_Array<button>& buttons);

// Moves the highlight over rows 1 to `validRows`, starting at `row`, until a key arrives that it
// does not handle itself. Returns that key's name:
//   "ENTER" (also a double click), "F10", "ESC" (also a right click), "AF4", "AF10",
//   "BILDV" and "BILDZ" (even when their buttons are off), "FKNOPF" and the number of an added
//   button, or any other key as the screen layer delivers it.
B_String P_grcurs02(short& row, short firstColumn, short lastColumn, short validRows,
                    const B_Array<button>& buttons, const B_Array<liste>& columns);

// The pressed and the released look of a button, and one after the other.
void P_listepbutton(const button& pressed);
void P_listerbutton(const button& released);
void P_f1liste_prbutton(const button& pressed);

// Adds button `number` (from 5) with its top left corner at `at`; the dialog grows downwards to
// hold it. A button without a label takes no room.
void P_f1liste1_ankreuzknopf(short number, Point at, const B_String& label,
                             B_Array<button>& buttons);
// Wipes a button off the dialog: in `colour`, or in the dialog's own.
void P_f1liste_loescheknopf(const Rect& area, short colour);
void P_loeschebereich(const Rect& area);

// A selection is a count in 4 characters, "|", and each marked entry followed by "|".
inline constexpr int kSelectionCountWidth = 4;
inline constexpr int kLargestSelectionCount = 9999;  // also stands for any larger one

// Marks the row when `token` ("|", the entry, "|") occurs in the selection, else clears its mark.
// The mark shows when the row is next written.
void P_f1liste1_auswahlsuchen(const B_String& selection, const B_String& token, short row,
                              B_Array<liste>& columns);
// Adds the row's entry to the selection or takes it out, shows the row's mark, and keeps `count`
// and the selection's own count in step. An empty entry changes nothing.
void P_f1liste_auswahlmerken(short row, const B_String& entry, int& count, B_String& selection,
                             B_Array<liste>& columns);
