// What every module's header needs to declare its exports.
#pragma once

#include <cstdint>

#include "basis/B_Array.h"
#include "basis/B_String.h"

// An export keeps its plain name. It must also be listed in Z6Hi/exports.txt.
#ifdef _WIN32
#define Z6HI_EXPORT extern "C" __declspec(dllexport)
#else
#define Z6HI_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace z6hi {

// The suite's truth values, as they are handed between procedures.
inline constexpr short kTrue = -1;
inline constexpr short kFalse = 0;

constexpr short flagOf(bool condition) { return condition ? kTrue : kFalse; }

}  // namespace z6hi
