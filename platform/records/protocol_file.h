// The program-state protocol PRGSTAND.DAT in the master-data directory, for reading.
// The platform keeps its one position block. Results are statuses of the record manager.
#pragma once

#include "basis/B_String.h"
#include "platform/runtime/Buffer.h"

// Opens the file in place of an earlier open.
short P_prgstan0_oeffnen();

// Runs a read as P_btrvfar does. What a short record leaves of the buffer gets blanks.
short P_prgstan0_lesen(short operation, B_String& key, short keyNumber, Buffer record);

// Does nothing when the file is not open.
void P_prgstan0_close();
