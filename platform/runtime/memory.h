#pragma once

#include <cstdint>

// The free memory in bytes, saturated.
std::int32_t B_fre();
