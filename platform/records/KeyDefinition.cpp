/*
 * Parses the text of a key definition into segments, and by them cuts a key out of a record and
 * turns it into bytes for the index. indexEntry runs the whole path: copyKey fills a string with
 * the key, sortForm makes its bytes, and the position follows where duplicates are allowed. Both
 * steps walk the segments in the same order and widths, so they agree on where each segment lies.
 */
#include "platform/records/KeyDefinition.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "basis/B_Char.h"
#include "platform/runtime/conversions.h"

namespace platform {
namespace {

constexpr int kLongestRecord = 32768;

// The highest byte goes first, so that comparing bytes from the left compares the numbers.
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
    if (kind == "binary" && field.width() == 1) return {field, KeySegment::Kind::binary};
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
  for (const KeySegment& segment : segments) {
    const std::size_t width = std::min<std::size_t>(segment.widthInKey(), rest.size());
    // The copy throws if it starts behind the record's end, so the start is capped. With a record
    // of 5 characters, segment 3-13 starts at 2, copies 3 characters and gets 8 blanks.
    const std::size_t start = std::min<std::size_t>(segment.field.first - 1, record.size());
    const std::size_t copied =
        segment.kind == KeySegment::Kind::binary && start < record.size()
            ? B_mkiS(static_cast<short>(record[start])).view().copy(rest.data(), width)
            : record.copy(rest.data(), width, start);
    std::ranges::fill(rest.first(width).subspan(copied), u' ');
    rest = rest.subspan(width);
  }
  std::ranges::fill(rest, u' ');
}

std::string KeyDefinition::sortForm(const B_String& key) const {
  std::string bytes;
  int start = 1;
  for (const KeySegment& segment : segments) {
    const int width = segment.widthInKey();
    const B_String part = key.midB(start, width).padded(width);
    start += width;
    if (segment.kind != KeySegment::Kind::text) {
      // The offset moves -32768 to 32767 onto 0 to 65535, so that negative values sort first: -1
      // becomes 7F FF and 0 becomes 80 00.
      appendBigEndian(bytes, B_cvi(part) + 0x8000, 2);
      continue;
    }
    for (const char16_t character : part.view()) {
      appendBigEndian(bytes, basis::codeOf(character), 2);
    }
  }
  return bytes;
}

std::string KeyDefinition::indexEntry(std::u16string_view record, std::int32_t position) const {
  int length = 0;
  for (const KeySegment& segment : segments) length += segment.widthInKey();
  B_String key = B_Space(length);
  copyKey(record, key);
  std::string entry = sortForm(key);
  // Without duplicates the key stands alone, and the UNIQUE column in RecordStore refuses a second
  // record with it.
  if (allowsDuplicates) appendBigEndian(entry, position, 4);
  return entry;
}

}  // namespace platform
