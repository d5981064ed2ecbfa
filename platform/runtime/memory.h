// What the machine has of memory, as the runtime reports it.
#pragma once

#include <cstdint>

// The free memory in bytes, saturated.
std::int32_t B_fre();
