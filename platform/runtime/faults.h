// The one seam through which a test makes a file or service call fail.
// Closing a file is not a call in this sense: it always succeeds.
#pragma once

#include <optional>

#include "basis/B_Error.h"

namespace platform {

enum class Call { keyedFile, plainFile, text, service };

struct Fault {
  std::optional<Call> among{};  // the kind of call that is counted; all kinds when empty
  int nth = 1;                  // the counted call that fails
  int times = 1;                // how many counted calls in a row fail
  short status = 2;             // what a call with a status answers
  RuntimeError error = 0;       // when set, the call raises this error instead
};

// Plans a fault in place of any earlier one; counting starts now.
void planFault(const Fault& fault);
void cancelFault();
// Whether the planned fault has happened.
bool faultHappened();

// For calls that answer with a status: the status to fail with, or 0 to go on.
short injectedStatus(Call call);
// For calls that have no status: a planned status arrives as error 57.
void raiseInjectedFault(Call call);

}  // namespace platform
