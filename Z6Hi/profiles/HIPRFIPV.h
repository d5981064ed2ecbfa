// The groups and variants of a construction system, chosen from the caller's open group file.
//
// `system` is the system's code in exactly 3 characters. A choice returns whole cells and leaves
// `key` alone; a cancel returns "" and its name in `key`. When the system has nothing to list, a
// notice says so and no argument changes.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_String.h"

namespace z6hi {

// Lets the user choose one of the wood groups, which have 7 characters.
Z6HI_EXPORT void P_profilgruppesuchen(const B_String& system, B_String& positionBlock,
                                      B_String& group, B_String& key);

// The same for the PVC groups of 11 characters.
Z6HI_EXPORT void P_KunstProfilgruppesuchen(const B_String& system, B_String& positionBlock,
                                           B_String& group, B_String& key);

// Lets the user choose a group and one of its variants, each described from the group's own file.
// `material` is "H" in either case for wood, and anything else for PVC.
Z6HI_EXPORT void P_variantenanzeigen(const B_String& system, B_String& positionBlock,
                                     B_String& group, B_String& variant, B_String& key,
                                     const B_String& material, const bool& alternativeHeading);

}  // namespace z6hi
