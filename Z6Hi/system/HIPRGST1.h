// The popup in which the program-state viewer asks for a search text.
// Its field is element (1, 1) of the tables, which the caller dimensions.
#pragma once

#include "Z6Hi/common/export.h"
#include "platform/widgets/input_field.h"

namespace z6hi {

// Runs the popup at a text line and column and leaves it on the screen. When the user confirms,
// `key` is "WEITER" and `searchText` gets the field's 12 characters; after "ESC", "AF4" or "AF10"
// it stays. A runtime error is reported and gives "ESC" and an empty text.
Z6HI_EXPORT void P_hiprgst1_auswahl(B_String& searchText, const short& line, const short& column,
                                    B_String& key);

// Draws the popup, in the colours of the current dialog level, and fills element 1 of `editLines`.
Z6HI_EXPORT void P_hiprgst1_maske(B_Array<bebzeile1>& editLines, const short& line,
                                  const short& column, const B_Array<short>& fieldColumns,
                                  const B_Array<short>& fieldLines,
                                  const B_Array<short>& fieldLengths, const short& textHeight);

// Describes the popup's one empty field. The four shorts, the two tables of options and the two
// option texts get the settings of a mask with a single plain text field.
Z6HI_EXPORT void P_hiprgst1_maskepar(const short& line, const short& column,
                                     B_Array<B_String>& allowed, short& setting1, short& setting2,
                                     short& setting3, short& setting4, B_Array<short>& fieldLines,
                                     B_Array<short>& fieldColumns, B_Array<short>& fieldOptions1,
                                     B_Array<short>& fieldOptions2, B_Array<short>& fieldLengths,
                                     B_Array<B_String>& fieldTexts, B_String& optionText1,
                                     B_String& optionText2);

}  // namespace z6hi
