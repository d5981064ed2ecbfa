/*
 * Runs the random-access open and read inside one catching helper, which turns a raised
 * RuntimeError into a return code.
 */
#include "platform/runtime/record_access.h"

#include "basis/B_Error.h"
#include "platform/runtime/random_files.h"

namespace {

// Catches RuntimeError alone; on success `error` keeps its old value.
template <class Action>
short attempt(short& error, Action action) {
  try {
    action();
    return 0;
  } catch (RuntimeError raised) {
    error = static_cast<short>(raised);
    return -1;
  }
}

}  // namespace

short F_randomac_open(const B_String& path, int recordLength, short& handle, short& error) {
  return attempt(error, [&] {
    const short number = B_freefile();
    // With |READ as the only access, a missing file fails here already.
    B_open(u"RANDOM |ACCESS |READ", number, path, recordLength);
    handle = number;
  });
}

short F_randomac_get(short handle, std::int32_t record, Buffer buffer, short& error) {
  return attempt(error, [&] { B_getk(handle, record, buffer); });
}

void P_randomac_close(short handle) { B_close(handle); }
