/*
 * Shows the current runtime error, taken from B_err and B_erl, through P_checkfehler.
 */
#include "Z6Hi/common/guards.h"

#include "platform/widgets/notices.h"

namespace z6hi {

void reportError() {
  P_checkfehler({}, static_cast<std::int32_t>(B_err()), static_cast<float>(B_erl()));
}

void reportError(std::int32_t handlerLabel) {
  B_set_errorline(handlerLabel);
  reportError();
}

}  // namespace z6hi
