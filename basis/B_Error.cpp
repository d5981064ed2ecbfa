/*
 * Raises runtime errors and remembers the latest one, together with the line label that was
 * current at that moment. Labels marked afterwards change only the current label, so a handler can
 * still ask where the error arose.
 */
#include "basis/B_Error.h"

#include <utility>

namespace {

std::int32_t currentLabel = 0;
std::function<void(std::int32_t)> labelWatcher;

struct {
  RuntimeError number = 0;
  std::int32_t label = 0;
  RaiseSite site;
} lastError;

}  // namespace

void B_throw(RuntimeError number) { B_Error(number, {}, 0); }

void B_Error(RuntimeError number, std::string_view source, int line) {
  // Must precede the throw, as the exception carries nothing but the number.
  lastError = {number, currentLabel, {std::string(source), line}};
  throw number;
}

void B_set_errorline(std::int32_t label) {
  currentLabel = label;
  if (labelWatcher) labelWatcher(label);
}

void basis::watchLineLabels(std::function<void(std::int32_t)> watcher) {
  labelWatcher = std::move(watcher);
}

std::int32_t B_get_errorline() { return currentLabel; }

std::int32_t basis::exchangeLineLabel(std::int32_t label) {
  return std::exchange(currentLabel, label);
}

RuntimeError B_err() { return lastError.number; }

std::int32_t B_erl() { return lastError.label; }

const RaiseSite& B_raiseSite() { return lastError.site; }
