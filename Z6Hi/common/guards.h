// The frame of a procedure: its error line, its subroutines and its local error handler.
//
//   const ErrorLine line{403111020};
//   try {
//     gosub(20100, [&] { ... });
//   } catch (RuntimeError) {
//     reportError(60100);
//   }
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>

#include "Z6Hi/common/context.h"
#include "basis/B_Error.h"

namespace z6hi {

// Puts the procedure's number into the context and starts it without a line label; the caller's
// number and label are back when the procedure returns, or when its local handler has caught an
// error. An error that escapes leaves both in place, for the handler that will report it.
class ErrorLine {
 public:
  explicit ErrorLine(std::int32_t number)
      : callers_(std::exchange(context().GetErrorLine(), number)),
        callersLabel_(basis::exchangeLineLabel(0)) {}
  ErrorLine(const ErrorLine&) = delete;
  ErrorLine& operator=(const ErrorLine&) = delete;
  ~ErrorLine() {
    if (std::uncaught_exceptions() != errorsInFlight_) return;
    context().GetErrorLine() = callers_;
    basis::exchangeLineLabel(callersLabel_);
  }

 private:
  std::int32_t callers_;
  std::int32_t callersLabel_;
  int errorsInFlight_ = std::uncaught_exceptions();
};

// Gives a variable another value until the guard ends, however it ends.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value)
      : variable_(variable), before_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(before_); }

 private:
  T& variable_;
  T before_;
};

// Empties the host's "up" string until the guard ends.
class EmptyUpString : ScopedValue<B_String> {
 public:
  EmptyUpString() : ScopedValue(context().GetUpS(), {}) {}
};

// Runs an action when the guard ends, however it ends. The action must not raise.
template <class Action>
class AtExit {
 public:
  explicit AtExit(Action action) : action_(std::move(action)) {}
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;
  ~AtExit() { action_(); }

 private:
  Action action_;
};

// Runs a subroutine, counted in the depth that all procedures of the suite share. At depth 100 the
// subroutine is refused and skipped.
template <class Body>
void gosub(Body&& body) {
  constexpr short kDepthLimit = 100;
  short& depth = context().GetStackIndex();
  if (depth >= kDepthLimit) {
    B_stackfehler();
    return;
  }
  const ScopedValue<short> deeper(depth, static_cast<short>(depth + 1));
  body();
}

// The same for a subroutine that begins by marking a line label.
template <class Body>
void gosub(std::int32_t label, Body&& body) {
  gosub([&] {
    B_set_errorline(label);
    body();
  });
}

// What a local handler does first: shows the error that it caught.
void reportError();
// The same for a handler that marks a line label of its own.
void reportError(std::int32_t handlerLabel);

// The runtime error that stands for a status of the record manager.
constexpr short errorOfStatus(short status) { return static_cast<short>(status + 100); }

// Raises a status of the record manager that the caller does not accept.
[[noreturn]] inline void raiseStatus(short status, std::string_view source, int line) {
  B_Error(errorOfStatus(status), source, line);
}

}  // namespace z6hi
