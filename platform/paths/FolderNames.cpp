#include "platform/paths/FolderNames.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/runtime/code_page.h"

namespace platform {
namespace {

char upperAscii(char byte) {
  return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 32) : byte;
}

// Whether the name folds byte by byte as ASCII does, which costs less than the code page: each of
// its bytes is one that the code page folds so (`toUtf8`, `fromUtf8`). That leaves out the bytes
// from 0x80 and the two control codes that the code page shows as symbols, so that every name has
// one upper case, whatever stands beside those bytes.
bool isPlain(std::string_view name) {
  static const std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int code = 0; code < 0x80; ++code) {
      const std::string byte(1, static_cast<char>(code));
      plain[code] = toUtf8(fromUtf8(byte).uCase()) == std::string(1, upperAscii(byte[0]));
    }
    return plain;
  }();
  return std::ranges::all_of(
      name, [](char byte) { return kPlainBytes[static_cast<unsigned char>(byte)]; });
}

// FNV-1a, over the bytes of the upper case.
std::uint32_t hashOfUpperCase(std::string_view name) {
  const auto hashOf = [](std::string_view upper, auto transform) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : upper) {
      hash = (hash ^ static_cast<unsigned char>(transform(byte))) * 16777619U;
    }
    return hash;
  };
  if (isPlain(name)) return hashOf(name, upperAscii);
  return hashOf(upperCaseOf(name), [](char byte) { return byte; });
}

}  // namespace

std::string upperCaseOf(std::string_view name) {
  if (!isPlain(name)) return toUtf8(fromUtf8(name).uCase());
  std::string upper(name);
  std::ranges::transform(upper, upper.begin(), upperAscii);
  return upper;
}

bool haveSameUpperCase(std::string_view one, std::string_view other) {
  if (!isPlain(one) || !isPlain(other)) return upperCaseOf(one) == upperCaseOf(other);
  return std::ranges::equal(one, other, {}, upperAscii, upperAscii);
}

template <class Visit>
void FolderNames::probe(std::uint32_t hash, Visit&& visit) const {
  if (slots_.empty()) return;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.offset == kEmpty) return;
    if (slot.offset != kRemoved && slot.hash == hash && visit(nameAt(slot.offset))) return;
  }
}

void FolderNames::shrinkToFit() { text_.shrink_to_fit(); }

void FolderNames::add(std::string_view name) {
  if (name.size() > UINT8_MAX) return;  // longer than any file system allows
  if ((count_ + removed_ + 1) * 4 > slots_.size() * 3) rebuild(count_ + 1);
  const std::uint32_t hash = hashOfUpperCase(name);
  const std::size_t mask = slots_.size() - 1;
  std::size_t free = SIZE_MAX;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.offset == kEmpty || slot.offset == kRemoved) {
      if (free == SIZE_MAX) free = at;
      if (slot.offset == kEmpty) break;
      continue;
    }
    if (slot.hash == hash && nameAt(slot.offset) == name) return;
  }
  // The first free slot of the probe, which may be one of a removed name.
  if (slots_[free].offset == kRemoved) --removed_;
  slots_[free] = {static_cast<std::uint32_t>(text_.size()), hash};
  text_ += static_cast<char>(name.size());
  text_ += name;
  ++count_;
}

void FolderNames::remove(std::string_view name) {
  if (slots_.empty()) return;
  const std::uint32_t hash = hashOfUpperCase(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask; slots_[at].offset != kEmpty; at = (at + 1) & mask) {
    Slot& slot = slots_[at];
    if (slot.offset == kRemoved || slot.hash != hash || nameAt(slot.offset) != name) continue;
    slot.offset = kRemoved;
    ++removed_;
    --count_;
    removedBytes_ += name.size() + 1;
    if (removedBytes_ > text_.size() / 2) rebuild(count_);
    return;
  }
}

bool FolderNames::contains(std::string_view name) const {
  bool found = false;
  probe(hashOfUpperCase(name), [&](std::string_view stored) { return found = stored == name; });
  return found;
}

std::string_view FolderNames::match(std::string_view name) const {
  std::string_view lowest;
  bool isExact = false;
  probe(hashOfUpperCase(name), [&](std::string_view stored) {
    if (stored == name) {
      lowest = stored;
      return isExact = true;
    }
    if (haveSameUpperCase(stored, name) && (lowest.empty() || stored < lowest)) lowest = stored;
    return false;
  });
  return lowest;
}

std::vector<std::string> FolderNames::names() const {
  std::vector<std::string> all;
  for (const Slot& slot : slots_) {
    if (slot.offset < kRemoved) all.emplace_back(nameAt(slot.offset));
  }
  return all;
}

// Packs the names and makes the table the smallest power of two that holds `names` within its
// bound.
void FolderNames::rebuild(std::size_t names) {
  std::size_t size = std::bit_ceil(std::max<std::size_t>(8, (names * 4 + 2) / 3 + 1));
  std::vector<Slot> slots(size, Slot{kEmpty, 0});
  std::string text;
  text.reserve(text_.size() - removedBytes_);
  for (const Slot& slot : slots_) {
    if (slot.offset >= kRemoved) continue;
    const std::string_view name = nameAt(slot.offset);
    std::size_t at = slot.hash & (size - 1);
    while (slots[at].offset != kEmpty) at = (at + 1) & (size - 1);
    slots[at] = {static_cast<std::uint32_t>(text.size()), slot.hash};
    text += static_cast<char>(name.size());
    text += name;
  }
  slots_ = std::move(slots);
  text_ = std::move(text);
  removed_ = 0;
  removedBytes_ = 0;
}

}  // namespace platform
