// The record manager: keyed files, reached through one call.
#pragma once

#include <chrono>
#include <cstddef>

#include "basis/B_String.h"
#include "platform/runtime/Buffer.h"

namespace btr {

// Operations.
inline constexpr short kOpen = 0;
inline constexpr short kClose = 1;
inline constexpr short kInsert = 2;
inline constexpr short kUpdate = 3;
inline constexpr short kDelete = 4;
inline constexpr short kGetEqual = 5;
inline constexpr short kGetNext = 6;
inline constexpr short kGetPrevious = 7;
inline constexpr short kGetGreater = 8;
inline constexpr short kGetGreaterOrEqual = 9;
inline constexpr short kGetLess = 10;
inline constexpr short kGetLessOrEqual = 11;
inline constexpr short kGetFirst = 12;
inline constexpr short kGetLast = 13;
inline constexpr short kGetPosition = 22;  // into the first four characters of the buffer
inline constexpr short kGetDirect = 23;    // by the position that the buffer begins with

// Lists files, in two calls on one position block that needs no open. The first has a mask as its
// key and no buffer, and answers with the length of the list. The second delivers the list: the
// names without their directory, with "|" between them.
inline constexpr short kListFiles = 3008;

// Added to one of the operations 5 to 13.
inline constexpr short kKeyOnly = 50;      // sets the position and leaves the buffer alone
inline constexpr short kNoWaitLock = 200;  // locks the record until the next write, lock or close

// The key number of an open that shares the file with nobody.
inline constexpr short kExclusive = -4;

// Statuses.
inline constexpr short kOk = 0;
inline constexpr short kInvalidOperation = 1;
inline constexpr short kIoError = 2;
inline constexpr short kNotOpen = 3;
inline constexpr short kKeyNotFound = 4;
inline constexpr short kDuplicateKey = 5;
inline constexpr short kInvalidKeyNumber = 6;
inline constexpr short kDifferentKeyNumber = 7;
inline constexpr short kNoCurrentRecord = 8;
inline constexpr short kEndOfFile = 9;
inline constexpr short kFileMissing = 12;
inline constexpr short kDiskFull = 18;
inline constexpr short kBufferTooShort = 22;  // the record's beginning was delivered
inline constexpr short kNotAKeyedFile = 30;
inline constexpr short kInvalidPosition = 43;
inline constexpr short kAccessDenied = 46;
inline constexpr short kChangedSinceRead = 80;
inline constexpr short kRecordLocked = 84;
inline constexpr short kFileLocked = 85;
inline constexpr short kIncompatibleMode = 88;

inline constexpr int kPositionBlockLength = 128;
inline constexpr int kPositionLength = 4;

struct Result {
  short status = kOk;
  std::size_t length = 0;  // bytes delivered into the buffer
};

}  // namespace btr

// One operation on a keyed file.
//
// An open takes the file name as `key` and leaves a handle in `positionBlock`, which may be copied;
// a close blanks the block and is harmless on a blank or stale one. A read pads or cuts `key` to
// the length of key `keyNumber` and writes the key found back into it, keeping the string's length.
// A read answers as the file stands at the call, also where a run of get next had read ahead (see
// platform/records/Cursor.h). No lock is held between calls unless one was asked for.
btr::Result P_btrvfar(short operation, B_String& positionBlock, Buffer buffer, B_String& key,
                      short keyNumber);

namespace btr {

// How long a read or write waits for another's lock on the file, such as that of a commit under
// way, before it gives kFileLocked: long enough for another process to finish a commit, short
// enough not to feel like a hang. A wait that was in vain answers for the reads and writes on the
// same file that follow within as long, which give kFileLocked at once.
inline constexpr std::chrono::seconds kLongestWait{1};

// How long shared reads keep one lock (see shareReads): far longer than a lookup, far shorter than
// a writer's patience.
inline constexpr std::chrono::milliseconds kSharedReadsMoment{20};

}  // namespace btr

// Taking the file's lock costs more than a read. While `shared` is set, the reads on this block
// share one lock, SQLite's, which writers wait for. The lock stays from one read to the next,
// however long the gap between them, and is given back at the first read, one that a run of get
// next had read ahead too, that comes when it has been held for longer than kSharedReadsMoment. So
// a writer in another process waits while it is set for up to that moment plus the longest gap
// between two reads, plus one read and the sleep of its own busy handler between two tries; a
// writer of the platform gives kFileLocked after kLongestWait. It is meant for a moment's worth of
// lookups: nothing that waits or takes long, such as the keys, the screen or the opens of other
// files, comes between two reads. A write of this process on the file, through this block or
// another, goes through: it gives the shared lock back for its own, and the reads after it share
// one again. It changes no read's result and cannot fail.
void shareReads(const B_String& positionBlock, bool shared);

// How a list reads one page of a keyed file.
struct PageRead {
  B_String key;  // for the page's first read
  short firstRow;
  short lastRow;
  short step;
  short operation;  // of the page's first read
};

// Plans the read of the first page (direction 0), or of the page after (1) or before (-1) the
// record that the file stands on. The first page begins at `startKey`, or at the first record when
// that is blank.
PageRead P_btrcodebestimmem(const B_String& startKey, short rows, short direction);

namespace platform {

int openKeyedFileCount();
void closeAllKeyedFiles();

}  // namespace platform
