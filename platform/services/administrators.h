// Who may administer the suite.
#pragma once

#include <vector>

#include "basis/B_String.h"

// Tells whether the user is an administrator; case and trailing blanks do not count. Returns false,
// and leaves `isAdministrator` alone, when the query failed.
bool GetAdminMode(bool& isAdministrator, const B_String& userCode);

namespace platform {

// There are none until the host names them.
void setAdministrators(std::vector<B_String> userCodes);

}  // namespace platform
