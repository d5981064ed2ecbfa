#include "platform/records/record_manager.h"

#include <algorithm>
#include <map>

#include "platform/paths/paths.h"
#include "platform/records/Cursor.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/directories.h"
#include "platform/runtime/faults.h"

namespace platform {
namespace {

// What the position block of an open file begins with. Handles are never used twice, so a stale
// block cannot reach a file that was opened later.
struct BlockHead {
  static constexpr char32_t kOpenMark = U'#';
  char32_t mark = 0;
  std::int32_t handle = 0;
};

// Made on first use and never destroyed, so that it is there for every object that ends at the
// exit, in whatever order, and the files still open then are left to the system.
std::map<std::int32_t, Cursor>& cursors() {
  static auto& opened = *new std::map<std::int32_t, Cursor>;
  return opened;
}
std::int32_t lastHandle = 0;

std::int32_t handleIn(const B_String& block) {
  BlockHead head;
  copyWhatFits(bufferOf(block), bufferOf(head));
  return head.mark == BlockHead::kOpenMark ? head.handle : 0;
}

// Only a damaged file or one of another kind is thrown as a failure. An open whose locks and reads
// reached two files, because the name was renamed over meanwhile, is made again on what the name
// now stands for; after three tries that each reached two files it gives status 2.
short open(B_String& block, const B_String& name, short mode) {
  const ResolvedPath file = lookUpPath(name);
  if (file.isMissing) return btr::kFileMissing;
  constexpr int kTries = 3;
  for (int tries = 0; tries < kTries; ++tries) {
    ClaimedFile claimed = claimKeyedFile(file.path, mode == btr::kExclusive);
    if (claimed.status != btr::kOk) return claimed.status;
    const BlockHead head{BlockHead::kOpenMark, ++lastHandle};
    const auto opened =
        cursors().try_emplace(head.handle, std::move(claimed.file), file.path).first;
    if (opened->second.locksWhereItReads()) {
      block = textOf(bufferOf(head)).padded(btr::kPositionBlockLength);
      return btr::kOk;
    }
    cursors().erase(opened);
  }
  return btr::kIoError;
}

btr::Result close(B_String& block) {
  const bool wasOpen = cursors().erase(handleIn(block)) > 0;
  block = B_Space(btr::kPositionBlockLength);
  return {wasOpen ? btr::kOk : btr::kNotOpen};
}

btr::Result deliver(ConstBuffer image, Buffer buffer) {
  const std::size_t length = copyWhatFits(image, buffer);
  return {length < image.size() ? btr::kBufferTooShort : btr::kOk, length};
}

// The list waits in the position block, so it cannot change between the two calls.
btr::Result listFiles(B_String& block, Buffer buffer, const B_String& mask) {
  if (!buffer.empty()) return deliver(bufferOf(block), buffer);
  block = {};
  for (const B_String& name : matchingFiles(mask)) block += block.empty() ? name : u"|" + name;
  return {btr::kOk, bufferOf(block).size()};
}

btr::Result read(Cursor& cursor, short operation, Buffer buffer, B_String& key, short keyNumber) {
  bool keyOnly = false;
  if (operation == btr::kGetDirect) {
    const B_String position = textOf(firstCharacters(buffer, btr::kPositionLength));
    if (position.len() < btr::kPositionLength) return {btr::kInvalidPosition};
    cursor.moveTo(B_cvl(position), keyNumber);
  } else {
    const bool locking = operation > btr::kNoWaitLock;
    if (locking) operation -= btr::kNoWaitLock;
    keyOnly = operation > btr::kKeyOnly;
    if (keyOnly) operation -= btr::kKeyOnly;
    cursor.find(operation, key, keyNumber, locking);
  }
  cursor.copyCurrentKey(key);
  return keyOnly ? btr::Result{} : deliver(cursor.current().image(), buffer);
}

btr::Result run(Cursor& cursor, short operation, Buffer buffer, B_String& key, short keyNumber) {
  switch (operation) {
    case btr::kInsert:
      cursor.insert(buffer, keyNumber);
      return {};
    case btr::kUpdate:
      cursor.update(buffer);
      return {};
    case btr::kDelete:
      cursor.remove();
      return {};
    case btr::kGetPosition: {
      const B_String position = B_mklS(cursor.current().position);
      return deliver(bufferOf(position), buffer);
    }
    default:
      return read(cursor, operation, buffer, key, keyNumber);
  }
}

}  // namespace

int openKeyedFileCount() { return static_cast<int>(cursors().size()); }

void closeAllKeyedFiles() { cursors().clear(); }

}  // namespace platform

btr::Result P_btrvfar(short operation, B_String& positionBlock, Buffer buffer, B_String& key,
                      short keyNumber) {
  using namespace platform;
  if (operation == btr::kClose) return close(positionBlock);
  if (const short status = injectedStatus(Call::keyedFile)) return {status};
  if (operation == btr::kListFiles) return listFiles(positionBlock, buffer, key);
  try {
    if (operation == btr::kOpen) return {open(positionBlock, key, keyNumber)};
    const auto found = cursors().find(handleIn(positionBlock));
    if (found == cursors().end()) return {btr::kNotOpen};
    return run(found->second, operation, buffer, key, keyNumber);
  } catch (const RecordFailure& failure) {
    return {failure.status};
  }
}

void shareReads(const B_String& positionBlock, bool shared) {
  const auto found = platform::cursors().find(platform::handleIn(positionBlock));
  if (found != platform::cursors().end()) found->second.shareReads(shared);
}

PageRead P_btrcodebestimmem(const B_String& startKey, short rows, short direction) {
  if (direction < 0) return {startKey, rows, 1, -1, btr::kGetPrevious};
  if (direction > 0) return {startKey, 1, rows, 1, btr::kGetNext};
  return {startKey, 1, rows, 1, startKey.isBlank() ? btr::kGetFirst : btr::kGetGreaterOrEqual};
}
