// The lists over the roller-shutter file ROLLADEN.DAT.
//
// A list opens the file itself when `positionBlock` is blank; any other block is that of the
// caller's open file, which stays open. Chosen values are whole cells. A cancel empties them, and
// they and the ending `key` stay as they were when there is nothing to list. None of these
// procedures has an error handler.
#pragma once

#include "Z6Hi/common/export.h"
#include "platform/runtime/Buffer.h"
#include "platform/widgets/list_widgets.h"

namespace z6hi {

// A record of any kind. Key 0: kind (2 characters), item code (11), second code (11).
struct rolladendummytypehiroldat {
  B_FixString<2470> image;

  B_String operator[](Field field) const {
    return textOf(bufferOf(image).first(field.last * sizeof(char16_t))).midB(field.first);
  }
};
static_assert(sizeof(rolladendummytypehiroldat) == 4940);

// Gives the columns of a list of this kind their headings and widths. `columnCount` becomes 3 for
// "RS" and "RO", else 2. An unknown kind gets two columns without headings and keeps `title`.
Z6HI_EXPORT void P_hiroldat_vorbelegungen(const B_String& kind, B_Array<liste>& columns,
                                          B_String& title, short& columnCount);

// Sets the cells of one row from element 1 of `records`, and for the kinds "AR", "AK", "AP", "AE"
// and "AZ" the row's element of `rowValues`. An unknown kind sets nothing.
Z6HI_EXPORT void P_hiroldat_datenbelegen(const B_String& kind, B_Array<liste>& columns,
                                         const B_Array<rolladendummytypehiroldat>& records,
                                         B_Array<B_String>& rowValues, const short& row);

// Lets the user choose an execution text of one kind, starting at the code `start`. Paging back to
// the kind's first item empties `start`.
Z6HI_EXPORT void P_hiroldat_ausfuehrungstexte(const short& y, const short& x, const B_String& kind,
                                              B_String& start, const B_String& positionBlock,
                                              B_String& text, B_String& code, B_String& key);

// Lets the user choose an entry of the box ("KE"), curtain ("PE") or operation system ("BE") with
// the code `system`.
Z6HI_EXPORT void P_hiroldat_kastenpanzerbedienung(const short& y, const short& x,
                                                  const B_String& selector, const B_String& system,
                                                  const B_String& positionBlock, B_String& code,
                                                  B_String& text, B_String& key);

// Lets the user choose one of the box ("K"), curtain ("P") or operation systems ("B") that the
// roller-shutter system `system` names.
Z6HI_EXPORT void P_hiroldat_rollsyskastenpanzerbedienung(
    const short& y, const short& x, const B_String& selector, const B_String& system,
    const B_String& positionBlock, B_String& code, B_String& flag, B_String& key);

// Lets the user choose a record of one kind, starting at `start`, which is emptied as above. "RO"
// and "RU" list the records of `system` only. `first` and `second` get columns 1 and 2; for "RO"
// columns 2 and 3, for "RU" column 2 and "". `rowValue` is chosen only in kinds that have one. A
// kind that P_hiroldat_datenbelegen does not know lists rows of blank cells.
Z6HI_EXPORT void P_hiroldat_systemeprofile(const short& y, const short& x, const B_String& kind,
                                           const B_String& system, B_String& start,
                                           const B_String& positionBlock, B_String& first,
                                           B_String& second, B_String& rowValue, B_String& key);

}  // namespace z6hi
