// The viewer of the program-state protocol PRGSTAND.DAT, and its screen parts.
// A `view` is the number of the key by which the file is listed; `form` counts from element 1.
#pragma once

#include "Z6Hi/common/export.h"
#include "platform/texts/texts.h"
#include "platform/widgets/list_widgets.h"

namespace z6hi {

struct frmdw0hiprgst0 {
  TextHead head;
  B_TxD_Array<B_FixString<30>, 1, 3> title;  // of the views 1, 0 and 2
  B_FixString<75> headings;                  // cut by the columns' widths
  B_TxD_Array<B_FixString<17>, 1, 3> buttonText;
};
static_assert(sizeof(frmdw0hiprgst0) == 460);

// Shows the protocol at a text column and line until the user leaves it. `key` gets "F10", "ESC",
// "AF4" or "AF10"; it stays when there is nothing to show. Errors are reported.
Z6HI_EXPORT void P_hiprgst0(const short& x, const short& y, B_String& key);

// The same on a protocol file that the caller has open, and without a handler.
Z6HI_EXPORT void P_hiprgst0_steuer(const short& x, const short& y, B_String& key,
                                   const B_String& unused);

// P_hiprgst1_auswahl one dialog level up, after which the screen is as it was.
Z6HI_EXPORT void P_hiprgst0_auswahl(B_String& searchText, B_String& key);

// Sets the list's measures and describes the columns 1 to 10.
Z6HI_EXPORT void P_hiprgst0_liste(const short& x, const short& y, short& rowHeight,
                                  short& firstColumn, short& columnCount, short& rows,
                                  short& singlePage, const B_Array<button>& buttons,
                                  B_Array<liste>& columns, const B_Array<frmdw0hiprgst0>& form);

// Puts the view buttons 6 to 8 in the place of the Enter button; `labels` 1 to 3 get their texts.
Z6HI_EXPORT void P_hiprgst0_knoepfe(const short& firstColumn, const short& rows,
                                    B_Array<B_String>& labels, B_Array<button>& buttons,
                                    const B_Array<liste>& columns,
                                    const B_Array<frmdw0hiprgst0>& form);

// Switches off the button of the view that is shown, unless it is the search, and the others on.
// With `windowButtons` 0 that is shown by printing or blanking the labels.
Z6HI_EXPORT void P_hiprgst0_knopfanaus(const short& view, const B_Array<B_String>& labels,
                                       B_Array<button>& buttons, const short& windowButtons);

// Enables the window's button when the state of button `number` is 0, and disables it otherwise.
Z6HI_EXPORT void P_hiprgst0_winknoepfe(const short& number, const B_Array<button>& buttons);

// Shows the view's title on the dialog.
Z6HI_EXPORT void P_hiprgst0_ueberschrift(const short& view, const short& firstColumn,
                                         const short& rowHeight, const B_Array<button>& buttons,
                                         const B_Array<liste>& columns,
                                         const B_Array<frmdw0hiprgst0>& form);

}  // namespace z6hi
