// The helps that the fittings server answers. Each is one exchange, and a failed one is reported.
//
// `maker` is the server's "FMKey". Where there is a `key`, it becomes "ENTER" when the server has
// delivered an entry, and is left alone otherwise.
#pragma once

#include "Z6Hi/common/export.h"

namespace z6hi {

// Has a fitting template chosen, among those of a maker (`byMaker`) or of a fitting group.
// `templateKey` is left alone when none arrives.
Z6HI_EXPORT void P_hibsch01(const B_String& makerOrGroup, const short& spare1, const short& spare2,
                            B_String& key, const B_String& spare3, B_String& templateKey,
                            bool byMaker);

// Has a parameter chosen: of a template, or of the maker when `templateKey` is empty. The last
// three arguments are emptied first.
Z6HI_EXPORT void P_hilfe_fitserver_ParNames(const B_String& maker, const B_String& templateKey,
                                            B_String& key, B_String& name, B_String& parameterKey,
                                            B_String& parameterMaker);

// Has a value of a parameter chosen. The last two arguments are emptied first.
Z6HI_EXPORT void P_hilfe_fitserver_ParValues(const B_String& maker, const B_String& parameterKey,
                                             B_String& key, B_String& name, B_String& valueKey);

// The name of a parameter in the current language, or "".
Z6HI_EXPORT void GetParameterName(const B_String& spare1, const B_String& spare2,
                                  const B_String& maker, const B_String& parameterKey,
                                  B_String& name);

// The text of a parameter's value in the current language, or "".
Z6HI_EXPORT void GetParameterValue(const B_String& maker, const B_String& parameterKey,
                                   const B_String& valueKey, B_String& text);

}  // namespace z6hi
