#include "platform/runtime/blocks.h"

#include <limits>
#include <map>
#include <vector>

namespace {

// Made on first use and never destroyed, like every table of the platform.
std::map<BlockHandle, std::vector<short>>& blocks() {
  static auto& table = *new std::map<BlockHandle, std::vector<short>>;
  return table;
}
// Handles count on, so that a stale one does not name the next block.
BlockHandle lastHandle = kNoBlock;

}  // namespace

BlockHandle allocateBlock(std::size_t count) {
  do {
    lastHandle = lastHandle % std::numeric_limits<BlockHandle>::max() + 1;
  } while (!blocks().try_emplace(lastHandle, count).second);
  return lastHandle;
}

std::span<short> blockOf(BlockHandle handle) {
  const auto found = blocks().find(handle);
  return found == blocks().end() ? std::span<short>() : found->second;
}

void releaseBlock(BlockHandle handle) { blocks().erase(handle); }

namespace platform {

int blockCount() { return static_cast<int>(blocks().size()); }

void releaseAllBlocks() { blocks().clear(); }

}  // namespace platform
