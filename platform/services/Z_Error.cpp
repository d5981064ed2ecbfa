/*
 * Turns collected messages into one alert, a line for each, and provides the process-wide handler
 * that reports them.
 */
#include "platform/services/Z_Error.h"

#include <algorithm>

#include "platform/widgets/notices.h"

void Z_Error::HandleErrors() const {
  if (collecting_ || messages_.empty()) return;
  const auto count = static_cast<short>(messages_.size());
  B_Array<B_String> lines(1, count);
  std::copy_n(messages_.begin(), count, lines.begin());
  P_alertbox(u"Fehler", 0, 0, count, lines, {}, {}, 0);
}

// Works on its own copy, so the caller's collector keeps its mode and its messages.
void Z_ErrorHandler::ReportError(Z_Error errors) const {
  errors.SetSammelModus(false);
  errors.HandleErrors();
}

Z_ErrorHandler* ZGetActiveErrorHandler() {
  static Z_ErrorHandler handler;
  return &handler;
}
