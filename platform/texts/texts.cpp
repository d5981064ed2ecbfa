/*
 * Loads text sections, list descriptions and resource texts from TOML into tables in memory and
 * serves them by key. Files and strings take the same way in: parse, then add entry by entry, with
 * a later entry replacing an earlier one of its name. Sections are stored already padded to their
 * line widths, so filling a record only has to put the head in front and compare sizes. Lookups
 * also pass through fault injection for sections and lists, but not for resources.
 */
#include "platform/texts/texts.h"

#include <toml++/toml.h>

#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "platform/records/record_manager.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/faults.h"

namespace platform {
namespace {

struct Section {
  B_String lines;        // each at its full width
  bool mayEndEarly;      // lines of one width may leave the record's last ones blank
  bool hasOverlongLine;  // kept so that the error comes when the section is used
};

struct Texts {
  std::map<B_String, Section> sections;
  std::map<B_String, listenbeschreibung> lists;
  std::map<B_String, B_String> resources;
  // Names already reported, so that each is printed once.
  std::set<B_String> missingSections;
};

// Made on first use and never destroyed, like every table of the platform.
Texts& texts() {
  static auto& table = *new Texts;
  return table;
}

using Node = toml::node_view<const toml::node>;

// Throws when the value is absent as well as when it has another type; `entry` only serves to name
// the place in the message.
template <class T>
T required(Node node, std::string_view entry) {
  const std::optional<T> value = node.value<T>();
  if (!value) throw std::runtime_error("malformed text entry " + std::string(entry));
  return *value;
}

// An absent entry or one of another type reads as empty, so the loops over it simply do not run.
// The empty array is static because a reference to it is returned.
const toml::array& elementsOf(Node node) {
  static const toml::array kNone;
  return node.is_array() ? *node.as_array() : kNone;
}

const toml::table& entriesOf(Node node) {
  static const toml::table kNone;
  return node.is_table() ? *node.as_table() : kNone;
}

// A line is its text, at the section's `width`, or a pair of width and text.
Section parseSection(std::string_view name, Node entry) {
  // A width on the section itself means that its lines share it, and only then may a record have
  // room for more lines than the section has.
  Section section{{}, entry["width"].is_integer(), false};
  for (const toml::node& element : elementsOf(entry["lines"])) {
    const Node line(element);
    const int width = required<int>(line.is_array() ? line[0] : entry["width"], name);
    const B_String text = fromUtf8(required<std::string>(line.is_array() ? line[1] : line, name));
    // A text of 12 characters at width 10 sets the flag, and one such line marks the whole
    // section.
    section.hasOverlongLine |= text.len() > width;
    section.lines += text.padded(width);
  }
  return section;
}

listenbeschreibung parseList(std::string_view name, Node entry) {
  listenbeschreibung list;
  const auto setText = [&](int index, Node sectionAndLine) {
    list.textnr(index) = sectionAndLine[0].value_or<short>(0);
    list.textzeile(index) = B_Chr(sectionAndLine[1].value_or(0));
  };
  list.fensterart = entry["window"].value_or(true) ? u"H" : u" ";
  setText(0, entry["title"]);
  for (const toml::node& element : elementsOf(entry["columns"])) {
    const Node column(element);
    // Counts past the arrays on purpose: with 12 columns `spalten` becomes 12, while only the
    // first 10 are stored.
    const int index = ++list.spalten;
    // A count beyond the record is the reader's to refuse.
    if (index > list.breite.uBound()) continue;
    setText(index, column["heading"]);
    list.breite(index) = required<short>(column["width"], name);
    list.laenge(index) = column["length"].value_or(list.breite(index));
  }
  return list;
}

void add(const toml::table& file) {
  for (const auto& [name, entry] : entriesOf(file["section"])) {
    texts().sections.insert_or_assign(fromUtf8(name), parseSection(name, Node(entry)));
  }
  for (const auto& [name, entry] : entriesOf(file["list"])) {
    // The entry's name is the number in digits: "12" is stored under "AUL" followed by the binary
    // image of 12, the form in which callers ask for it.
    const auto number = static_cast<short>(fromUtf8(name).val());
    texts().lists.insert_or_assign(u"AUL" + B_mkiS(number), parseList(name, Node(entry)));
  }
  for (const auto& [name, entry] : entriesOf(file["resource"])) {
    texts().resources[fromUtf8(name)] = fromUtf8(required<std::string>(Node(entry), name));
  }
}

// Takes a function instead of a parsed table so that parsing happens inside the try block. Entries
// added before a malformed one stay in the tables.
template <class Parse>
void addParsed(Parse parse) {
  try {
    add(parse());
  } catch (const toml::parse_error& error) {
    std::ostringstream message;
    message << error;
    throw std::runtime_error(message.str());
  }
}

}  // namespace

void loadTexts(const std::filesystem::path& directory) {
  // A directory is listed in no particular order; the set sorts the paths, so it is settled which
  // file wins when two define the same name.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(directory), {});
  for (const auto& file : files) {
    if (file.extension() == ".toml") addParsed([&] { return toml::parse_file(file.native()); });
  }
}

void addTexts(std::string_view toml) {
  addParsed([&] { return toml::parse(toml); });
}

// This also empties the record of missing sections, so they are reported anew.
void forgetTexts() { texts() = {}; }

}  // namespace platform

using platform::texts;

void P_fuellentext(Buffer record, const B_String& section) {
  platform::raiseInjectedFault(platform::Call::text);
  const auto found = texts().sections.find(section);
  if (found == texts().sections.end()) {
    // `second` is true only when the name was not yet in the set.
    if (texts().missingSections.insert(section).second) {
      std::cerr << "missing text section \"" << platform::toUtf8(section) << "\"\n";
    }
    fillWithText(record, {});
    return;
  }
  const auto& [lines, mayEndEarly, hasOverlongLine] = found->second;
  const B_String content = section.padded(TextHead::kWidth) + lines;
  const std::size_t size = bufferOf(content).size();
  // A head of 14 and two lines of 20 make 54 characters. A record of 54 fits, a smaller one is an
  // error, and one of 74 is accepted only if the section may end early.
  if (hasOverlongLine || size > record.size() || (size < record.size() && !mayEndEarly)) {
    B_Error(kIllegalCall, platform::toUtf8(section), 0);
  }
  fillWithText(record, content);
}

short P_fuellenmenu(listenbeschreibung& description, const B_String& key) {
  const short injected = platform::injectedStatus(platform::Call::text);
  // The status for a short buffer does not stop the call: the description is still filled and the
  // status is returned with it. Other injected failures, like an unknown key, leave the
  // description as it was.
  if (injected != btr::kOk && injected != btr::kBufferTooShort) return injected;
  const auto found = texts().lists.find(key);
  if (found == texts().lists.end()) return btr::kKeyNotFound;
  description = found->second;
  return injected;
}

B_String ZResource::GetTextByKey(const B_String& key, const B_String& fallback) const {
  const auto found = texts().resources.find(key);
  return found == texts().resources.end() ? fallback : found->second;
}

ZResource* ZGetResource() {
  static ZResource resource;
  return &resource;
}
