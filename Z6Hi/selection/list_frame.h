// The list frame: sets up, draws and reads the window of a paged selection help.
//
// A page table is a two-dimensional array of cell texts: first index the column less one, second
// index the row from 1. Positions are pixels.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"
#include "platform/screen/geometry.h"

namespace z6hi {

// The keys that the frame knows, as the screen layer delivers them.
struct tastenkodes {
  B_FixString<1> enter, esc;
  B_FixString<2> f10, hoch, runter, links, rechts, bildrunter, bildhoch, altf4, altf10, ende, pos1;
  B_FixString<1> tab;
  B_FixString<2> shifttab;
};
static_assert(sizeof(tastenkodes) == 54);

// One column. Element 0, where the array has one, only carries the list's kind in `listenart`.
struct listeauftr {
  short x1 = 0;
  short y1 = 0;  // the top of row 1
  short x2 = 0;
  short y2 = 0;      // equal to y1
  short laenge = 0;  // the number of blanks in an empty cell
  short attr1 = 0;
  short breite = 0;  // in characters
  B_FixString<1> kennz;
  short listenart = 0;
  short stil = 0;

  int topOfRow(int row, int rowHeight) const { return y1 + (row - 1) * rowHeight; }
};
static_assert(sizeof(listeauftr) == 20);

// The kind of list that has a legend above its headings.
inline constexpr short kListWithLegend = 64;

struct buttonauftr {
  B_FixString<1> zustand;  // bit 0 of its code: the button is on
  short x1 = 0;
  short y1 = 0;
  short x2 = 0;
  short y2 = 0;
  B_FixString<2> taste;  // the key that a click stands for, padded

  Rect rect() const { return {x1, y1, x2, y2}; }
  void setOn(bool on) { zustand = B_Chr((zustand.str().asc() & 0xFE) | (on ? 1 : 0)); }
};
static_assert(sizeof(buttonauftr) == 14);

// The indexes of a list window's buttons.
enum FrameButton { kFramePageUp = 1, kFramePageDown, kFrameClose, kFrameEnter };

// The band of rows `firstRow` to `lastRow` across all columns.
Rect rowBand(const B_Array<listeauftr>& columns, int columnCount, int rowHeight, int firstRow,
             int lastRow);

Z6HI_EXPORT void P_f1auf_tastenkodesbelegen(tastenkodes& codes);

// Reads the description of list `listNumber` and lays the list out at `x`, `y`; nothing is drawn.
// `titles` gets the title (0) and the headings. `windowFlag` becomes -1 when the list has a window
// of its own, and only then are the buttons made; 0 when it has none; or the status plus 100 when
// the description cannot be read, in which case nothing else is written.
Z6HI_EXPORT void P_f1auf_initliste(const tastenkodes& codes, const short& rowHeight,
                                   const short& listNumber, const short& x, const short& y,
                                   const short& rows, short& columnCount, B_Array<B_String>& titles,
                                   short& buttonCount, B_Array<buttonauftr>& buttons,
                                   B_Array<B_String>& buttonTexts, B_Array<listeauftr>& columns,
                                   short& windowFlag);

// Draws the empty list. With a window flag other than 0 it opens a graphics dialog, which the
// caller removes.
Z6HI_EXPORT void P_f1auf_zeigeliste(const short& rowHeight, const short& rows,
                                    const short& windowFlag, const short& columnCount,
                                    const short& buttonCount, const B_Array<buttonauftr>& buttons,
                                    const B_Array<B_String>& buttonTexts,
                                    const B_Array<listeauftr>& columns,
                                    const B_Array<B_String>& titles);

// Draws the legend of a list of kind 64, and nothing for any other kind.
Z6HI_EXPORT void P_f1auf_zeigelistespezial(const short& listKind, const short& x1, const short& y1,
                                           const short& x2);

// Draws rows 1 to `rowCount` of the page table.
Z6HI_EXPORT void P_f1auf_zeigeseite(const short& rowHeight, const short& columnCount,
                                    const short& rowCount, const B_Array<B_String>& page,
                                    const B_Array<listeauftr>& columns);

// Draws the texts of one row, `cells` from 1. The cells are not cleared first.
Z6HI_EXPORT void P_f1auf_schreibezeile(const short& rowHeight, const short& columnCount,
                                       const short& row, const B_Array<listeauftr>& columns,
                                       const B_Array<B_String>& cells);

// Repaints one row in the given colours, sparing the place of its sketch.
Z6HI_EXPORT void P_f1auf_zeileaktivpassiv(const short& rowHeight, const short& columnCount,
                                          const short& row, const B_Array<listeauftr>& columns,
                                          const B_Array<B_String>& page, const short& textColour,
                                          const short& background);

// Switches each paging button off when its flag is set, and on when it is 0.
Z6HI_EXPORT void P_f1auf_blaettertastenschalten(const short& noNextPage,
                                                const short& noPreviousPage,
                                                B_Array<buttonauftr>& buttons,
                                                const B_Array<B_String>& buttonTexts);

// Shows the notice that a list has no rows.
Z6HI_EXPORT void P_f1auf_keinedaten(const short& unused);

// Writes a text in the small font.
Z6HI_EXPORT void P_f1auf_sprintk(const short& x, const short& y, const B_String& text,
                                 const short& unused1, const short& unused2, const short& unused3,
                                 const short& size);

// Highlights `row` and waits for a list key or a click. `key` gets the raw key, or "M1" or "M2" for
// a left or right click; while a mouse is in use its position goes to `mouseX` and `mouseY`. A
// double click on the rows `firstRow` to `lastRow` arrives as Enter.
Z6HI_EXPORT void P_f1auf_editfeld(const tastenkodes& codes, const short& rowHeight,
                                  const short& columnCount, const B_Array<listeauftr>& columns,
                                  const short& row, const short& textColour,
                                  const short& background, const B_Array<B_String>& page,
                                  B_String& key, short& mouseX, short& mouseY,
                                  const short& firstRow, const short& lastRow);

}  // namespace z6hi
