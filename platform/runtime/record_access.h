// Reading files of fixed records, for callers that want a failure as a result rather than raised.
//
// The functions return 0, or -1 with the runtime's error number in `error`.
#pragma once

#include <cstdint>

#include "basis/B_String.h"
#include "platform/runtime/Buffer.h"

// Opens an existing file for reading. `handle` is written only on success.
short F_randomac_open(const B_String& path, int recordLength, short& handle, short& error);

// Reads record `record`, counted from 1. What lies past the end of the file reads as blanks.
short F_randomac_get(short handle, std::int32_t record, Buffer buffer, short& error);

void P_randomac_close(short handle);
