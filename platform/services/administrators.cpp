#include "platform/services/administrators.h"

#include <algorithm>

#include "platform/runtime/faults.h"

namespace {

std::vector<B_String> administrators;

}  // namespace

bool GetAdminMode(bool& isAdministrator, const B_String& userCode) {
  if (platform::injectedStatus(platform::Call::service) != 0) return false;
  isAdministrator = std::ranges::any_of(administrators, [&](const B_String& code) {
    return code.rTrim().uCase() == userCode.rTrim().uCase();
  });
  return true;
}

void platform::setAdministrators(std::vector<B_String> userCodes) {
  administrators = std::move(userCodes);
}
