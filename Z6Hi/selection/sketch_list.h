// The blocks from which the host builds its sketch help. The host fills the list, runs the dialog
// and removes it. None of these has an error handler.
#pragma once

#include "Z6Hi/common/export.h"
#include "platform/widgets/list_widgets.h"

namespace z6hi {

// One cell of the list. Cell (row, column) is element (row - 1) × columns + column of its array.
struct listtexthiskizz {
  ShortRect rect;
  short unused[2] = {};
};
static_assert(sizeof(listtexthiskizz) == 12);

// Opens the dialog and draws its grid, headings and buttons, but no cell's text. Mode 1 has tall
// rows. `widths` are in characters. `titles` are the dialog's title (0), the columns' headings and
// the heading of the pictures at the right; an empty heading is left out.
Z6HI_EXPORT void P_hiskizze_listezeichnen(const short& mode, const short& rows,
                                          const short& columns, const short& buttonCount,
                                          const B_Array<button>& buttons,
                                          const B_Array<short>& widths,
                                          const B_Array<listtexthiskizz>& cells,
                                          const B_Array<B_String>& unusedTexts,
                                          const B_Array<B_String>& titles);

// Disables the button at `x`, `y` when `text` is one blank, and enables it otherwise. The text
// becomes its caption unless `setsText` is 0.
Z6HI_EXPORT void P_hiskizz_gebeknoepfeaus(const short& x, const short& y, const B_String& text,
                                          const short& setsText);

// Writes a text over what stands there: as highlighted text when `ink` is that colour, else plain.
Z6HI_EXPORT void P_gebetextaus(const short& x, const short& y, const short& unused1,
                               const B_String& text, const short& unused2, const short& ink,
                               const short& unused3, const short& size);

// Waits for any key, or for a click, which gives "M1" or "M2". While a mouse is in use its position
// goes to `mouseX` and `mouseY`.
Z6HI_EXPORT void P_hiskizze_editkurz(B_String& key, short& mouseX, short& mouseY);

// Puts the sketch service's list of the sketches of a kind (1 to 4) into `list` and returns 0, or
// empties it and returns 104. `second` is emptied.
Z6HI_EXPORT short F_skz_listeskizze(const short& unused1, const short& unused2, const short& kind,
                                    B_String& list, B_String& second);

// `exists` becomes 1 when there is a sketch of this name and kind, else 0.
Z6HI_EXPORT void P_skz_skizzepruefen(const B_String& name, const short& kind, short& exists);

}  // namespace z6hi
