// The choices that the material-price service makes in a dialog of its own. An argument that the
// service does not answer keeps its value, and a failed exchange is not reported.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Has a material-price list chosen.
Z6HI_EXPORT void P_Himatpr_ChooseMaterialpreisliste(B_String& shortName);

// Have a paint kind (a price group) or a wood kind of a material-price list chosen. `key` becomes
// "ENTER" when `shortName` is not blank afterwards, chosen or not. The position is not used.
Z6HI_EXPORT void P_showf1boxanstricharten(const B_String& priceList, B_String& shortName,
                                          B_String& longName, const short& y, const short& x,
                                          B_String& key);
Z6HI_EXPORT void P_showf1boxholzarten(const B_String& priceList, B_String& shortName,
                                      B_String& longName, const short& y, const short& x,
                                      B_String& key);

}  // namespace z6hi
