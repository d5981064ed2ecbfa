#include "platform/records/KeyDefinition.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "basis/B_Char.h"
#include "platform/runtime/conversions.h"

namespace platform {
namespace {

constexpr int kLongestRecord = 32768;

void appendBigEndian(std::string& bytes, std::uint32_t value, int count) {
  while (count-- > 0) bytes += static_cast<char>(value >> (8 * count));
}

KeySegment parseSegment(const std::string& text) {
  std::istringstream words(text);
  Field field{};
  char dash = 0;
  std::string kind;
  words >> field.first >> dash >> field.last >> kind;
  const bool inRecord =
      field.first >= 1 && field.last >= field.first && field.last <= kLongestRecord;
  if (dash == '-' && inRecord) {
    if (kind.empty()) return {field, KeySegment::Kind::text};
    if (kind == "number" && field.width() == 2) return {field, KeySegment::Kind::number};
  }
  throw std::invalid_argument("not a key segment: " + text);
}

}  // namespace

KeyDefinition KeyDefinition::parse(std::string_view text) {
  KeyDefinition key;
  std::istringstream items{std::string(text)};
  for (std::string item; std::getline(items >> std::ws, item, ',');) {
    if (item == "duplicates") {
      key.allowsDuplicates = true;
    } else {
      key.segments.push_back(parseSegment(item));
    }
  }
  if (key.segments.empty()) throw std::invalid_argument("a key needs a segment");
  return key;
}

void KeyDefinition::copyKey(std::u16string_view record, B_String& key) const {
  std::span<char16_t> rest = key.chars();
  for (const auto& [field, kind] : segments) {
    const std::size_t width = std::min<std::size_t>(field.width(), rest.size());
    const std::size_t start = std::min<std::size_t>(field.first - 1, record.size());
    const std::size_t copied = record.copy(rest.data(), width, start);
    std::ranges::fill(rest.first(width).subspan(copied), u' ');
    rest = rest.subspan(width);
  }
  std::ranges::fill(rest, u' ');
}

std::string KeyDefinition::sortForm(const B_String& key) const {
  std::string bytes;
  int start = 1;
  for (const auto& [field, kind] : segments) {
    const B_String segment = key.midB(start, field.width()).padded(field.width());
    start += field.width();
    if (kind == KeySegment::Kind::number) {
      appendBigEndian(bytes, B_cvi(segment) + 0x8000, 2);
      continue;
    }
    for (const char16_t character : segment.view()) {
      appendBigEndian(bytes, basis::codeOf(character), 2);
    }
  }
  return bytes;
}

std::string KeyDefinition::indexEntry(std::u16string_view record, std::int32_t position) const {
  int length = 0;
  for (const KeySegment& segment : segments) length += segment.field.width();
  B_String key = B_Space(length);
  copyKey(record, key);
  std::string entry = sortForm(key);
  if (allowsDuplicates) appendBigEndian(entry, position, 4);
  return entry;
}

}  // namespace platform
