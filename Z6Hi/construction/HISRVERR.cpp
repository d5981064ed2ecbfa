/*
 * Puts a head line above the collected errors, has them handled and empties the collector.
 */
#include "Z6Hi/construction/HISRVERR.h"

#include "Z6Hi/common/screen_texts.h"

namespace z6hi {

using frmdw1hisrverr = TextLines<2, 30>;
static_assert(sizeof(frmdw1hisrverr) == 148);

void P_hisrverr(Z_Error& errors, const B_String& method) {
  const auto text = loadText<frmdw1hisrverr>(u"HISRVERR.bas1");
  errors.AddHeadError(text.line(1).str().trim() + u" :  " + method + u"   " +
                      text.line(2).str().trim());
  const bool wasCollecting = errors.SammelModus();
  // HandleErrors runs with collecting off; the mode saved above is set again at the end.
  errors.SetSammelModus(false);
  errors.HandleErrors();
  errors.ClearErrors();
  errors.SetSammelModus(wasCollecting);
}

}  // namespace z6hi
