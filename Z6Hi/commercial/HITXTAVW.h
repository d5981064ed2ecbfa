// The names of the document kinds and of their sort states.
//
// With "F1" as `callKey` both procedures show a list and put its ending key into `key`; any other
// call only looks a text up. A list takes its position as line and column, and hands it back as
// column and line, with the default in place of a 0.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// `text` gets the name of document kind `kind`, 1 to 6; the list lets the user choose the kind
// first. A cancel keeps the kind, or makes it 1 when it is below that. The programs "PERSREG" and
// "ORDVIEWR" are not offered kind 6.
Z6HI_EXPORT void P_avwbelegart(short& kind, B_String& text, const B_String& callKey, short& first,
                               short& second, B_String& key, const B_String& program);

// `text` gets the name of a sort state of document kind `kind`; a kind outside 1 to 6 is error 9.
// The lookup takes the state's code from `state` and keeps `text` for an unknown one. The list puts
// the cursor's row into `state`, on a cancel too.
Z6HI_EXPORT void P_avwsortierstatus(const short& kind, short& state, B_String& text,
                                    const B_String& callKey, short& first, short& second,
                                    B_String& key);

}  // namespace z6hi
