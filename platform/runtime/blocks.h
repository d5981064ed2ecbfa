// Blocks of memory that pass from one component to another inside a record. The record has 32 bits
// for each, so it holds a handle in place of an address.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

using BlockHandle = std::int32_t;
inline constexpr BlockHandle kNoBlock = 0;

// A block of `count` shorts, all zero. It lives until it is released.
BlockHandle allocateBlock(std::size_t count);

// The shorts of a block; none for a handle that is null, released or made up.
std::span<short> blockOf(BlockHandle handle);

// Harmless on a handle that names no block.
void releaseBlock(BlockHandle handle);

namespace platform {

int blockCount();
void releaseAllBlocks();

}  // namespace platform
