// Runtime errors: numbered failures that travel as exceptions of type `long`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// What a local error handler catches. The value is the error number.
using RuntimeError = long;

inline constexpr RuntimeError kIllegalCall = 5;
inline constexpr RuntimeError kOutOfMemory = 7;
inline constexpr RuntimeError kIndexOutOfRange = 9;
inline constexpr RuntimeError kBadFileNumber = 52;
inline constexpr RuntimeError kFileNotFound = 53;
inline constexpr RuntimeError kFileAlreadyOpen = 55;
inline constexpr RuntimeError kDeviceError = 57;
inline constexpr RuntimeError kBadRecordLength = 59;
inline constexpr RuntimeError kDiskFull = 61;
inline constexpr RuntimeError kBadRecordNumber = 63;
inline constexpr RuntimeError kPermissionDenied = 70;
inline constexpr RuntimeError kFileAccessError = 75;
inline constexpr RuntimeError kPathNotFound = 76;

// Where the most recent error was raised. Both are empty for an error of the runtime itself.
struct RaiseSite {
  std::string source;
  int line = 0;
};

// Raises a runtime error on behalf of the runtime.
[[noreturn]] void B_throw(RuntimeError number);

// Raises a runtime error and names the source and line that the report is to show.
[[noreturn]] void B_Error(RuntimeError number, std::string_view source, int line);

// Marks a line label. It stays current until the next one is marked.
void B_set_errorline(std::int32_t label);

// The line label marked last.
std::int32_t B_get_errorline();

namespace basis {
// Puts `label` in place of the current one without marking it, and returns the one before: the
// frame of a procedure starts and ends with this.
std::int32_t exchangeLineLabel(std::int32_t label);
// Hands every label that is marked from now on to `watcher`, so that a test can follow a
// procedure's course; an empty watcher ends that.
void watchLineLabels(std::function<void(std::int32_t)> watcher);
}  // namespace basis

// The number of the most recent error.
RuntimeError B_err();

// The line label that was current when the most recent error was raised.
std::int32_t B_erl();

// The source and line of the most recent error.
const RaiseSite& B_raiseSite();
