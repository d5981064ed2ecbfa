#include "platform/services/administrators.h"

#include <algorithm>

#include "platform/runtime/faults.h"

namespace {

// Made on first use and never destroyed, like every table of the platform.
std::vector<B_String>& administrators() {
  static auto& table = *new std::vector<B_String>;
  return table;
}

}  // namespace

bool GetAdminMode(bool& isAdministrator, const B_String& userCode) {
  if (platform::injectedStatus(platform::Call::service) != 0) return false;
  isAdministrator = std::ranges::any_of(administrators(), [&](const B_String& code) {
    return code.rTrim().uCase() == userCode.rTrim().uCase();
  });
  return true;
}

void platform::setAdministrators(std::vector<B_String> userCodes) {
  administrators() = std::move(userCodes);
}
