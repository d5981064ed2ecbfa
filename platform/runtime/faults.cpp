/*
 * Counts calls against one planned fault and fails those whose turn it is; without a plan nothing
 * is counted.
 */
#include "platform/runtime/faults.h"

namespace platform {
namespace {

std::optional<Fault> planned;
int callsCounted = 0;

}  // namespace

void planFault(const Fault& fault) {
  planned = fault;
  callsCounted = 0;
}

void cancelFault() { planned.reset(); }

bool faultHappened() { return planned && callsCounted >= planned->nth; }

short injectedStatus(Call call) {
  if (!planned || planned->among.value_or(call) != call) return 0;
  ++callsCounted;
  // With nth 3 and times 2, calls 3 and 4 fail. Subtracting avoids the overflow that nth + times
  // could cause.
  if (callsCounted < planned->nth || callsCounted - planned->nth >= planned->times) return 0;
  if (planned->error != 0) B_throw(planned->error);
  return planned->status;
}

void raiseInjectedFault(Call call) {
  if (injectedStatus(call) != 0) B_throw(kDeviceError);
}

}  // namespace platform
