// The one place where the suite's characters meet UTF-8: text files, file names, screen, console.
#pragma once

#include <string>
#include <string_view>

#include "basis/B_String.h"

namespace platform {

// The text as a person reads it.
std::string toUtf8(const B_String& text);

// The text in the suite's characters; one that they cannot hold becomes "?".
B_String fromUtf8(std::string_view utf8);

}  // namespace platform
