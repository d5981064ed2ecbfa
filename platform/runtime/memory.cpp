/*
 * Multiplies free pages by page size in 64 bits, then clamps to 0 through 2147483647.
 */
#include "platform/runtime/memory.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

std::int32_t B_fre() {
  const std::int64_t bytes = std::int64_t{::sysconf(_SC_AVPHYS_PAGES)} * ::sysconf(_SC_PAGESIZE);
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(bytes, 0, std::numeric_limits<std::int32_t>::max()));
}
