// Random-access files: records of one length, reached by number through a file number.
//
// Record k starts at byte (k - 1) × the length given to the open. A transfer of that length, or a
// shorter one, copies the memory image; one of twice that length stores one byte a character.
#pragma once

#include <cstdint>

#include "basis/B_String.h"
#include "platform/runtime/Buffer.h"

// The lowest file number that is not in use.
short B_freefile();

// The record length of a file that is read line by line.
inline constexpr int kNoRecords = -1;

// Opens a file under `number`. `mode` is "R", "I" or "RANDOM", the last optionally followed by
// "|ACCESS" and "|LOCK" clauses, each with "|READ", "|WRITE" or both.
//
// Opening never creates or changes a file: the read-only modes raise 53 on a missing one, the
// others see it as empty and create it with the first write. A clash with the lock clause of
// another opener, in this process or another, is error 70.
void B_open(const B_String& mode, short number, const B_String& path, int recordLength);

// Closes the file; does nothing when the number is not open.
void B_close(short number);

// The length of the file in bytes.
std::int32_t B_lof(short number);

// Reads record `record`, counted from 1. What lies past the end of the file reads as blanks.
void B_getk(short number, std::int32_t record, Buffer buffer);

// Reads the next line, one byte a character, without its line end; "" at the end of the file.
// A line of more than 4096 characters comes in pieces.
B_String B_fxscanf_cpp(short number);

// Writes record `record` through to the disk. A write that fails leaves the file as it was.
void B_putk(short number, std::int32_t record, ConstBuffer buffer);

namespace platform {

int openRandomFileCount();
void closeAllRandomFiles();

}  // namespace platform
