/*
 * Makes the sample files that the TOML tables describe, as keyed or random-access files. All
 * tables are first gathered in memory by file name, because several tables, even from different
 * sources, can add records to one file. Writing starts only after every table has been read, so a
 * rejected value stops the run before a file is touched.
 */
#include <toml++/toml.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "host/directories.h"
#include "host/samples/sample_data.h"
#include "host/samples/toml_reading.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/random_files.h"

namespace host {
namespace {

namespace fs = std::filesystem;

struct SampleFile {
  std::vector<std::string> keys;  // none: a random-access file
  bool narrow = false;            // one byte a character
  std::vector<B_String> records;
};

// Puts the node's position in the TOML source before the reason, so that the faulty entry can be
// found.
[[noreturn]] void reject(const toml::node& node, const std::string& reason) {
  std::ostringstream message;
  message << node.source() << ": " << reason;
  throw std::runtime_error(message.str());
}

template <class Number>
B_String memoryImageOf(Number number) {
  return textOf(bufferOf(number));
}

// The width of the field tells which type of number it holds.
B_String encodeNumber(const toml::node& value, bool asImage, int width) {
  const double number = value.value_or(0.0);
  // An image holds one byte in each character, a binary number two. A field 1-4 therefore takes a
  // 4-byte number as image and an 8-byte number as binary.
  const int bytes = asImage ? width : 2 * width;
  const auto single = static_cast<float>(number);
  if (bytes == 2) {
    const auto whole = value.value_or<short>(0);
    return asImage ? B_mkiS(whole) : memoryImageOf(whole);
  }
  // At four bytes the way the number is written decides: 3 is stored as a whole number, 3.0 as a
  // float.
  if (bytes == 4 && value.is_integer()) {
    const auto whole = value.value_or<std::int32_t>(0);
    return asImage ? B_mklS(whole) : memoryImageOf(whole);
  }
  if (bytes == 4) return asImage ? B_mksS(single) : memoryImageOf(single);
  if (bytes == 8) return asImage ? B_mkdS(number) : memoryImageOf(number);
  reject(value, "no number has this width");
}

// `description` is "first-last", optionally followed by "image" or "binary".
void putField(B_String& record, const std::string& description, const toml::node& value) {
  std::istringstream words(description);
  Field field{};
  char dash = 0;
  std::string kind;
  // From "5-8 image" this reads 5, the dash, 8 and "image"; without a third part, kind stays
  // empty.
  words >> field.first >> dash >> field.last >> kind;
  if (dash != '-' || field.first < 1 || field.last > record.len()) {
    reject(value, "the field " + description + " does not lie in the record");
  }
  // A plain field takes only a string, and a field with a kind takes no string.
  if (kind.empty() != value.is_string()) reject(value, "not a value for " + description);
  const B_String text = kind.empty() ? platform::fromUtf8(value.value_or(std::string()))
                                     : encodeNumber(value, kind == "image", field.width());
  if (text.len() > field.width()) reject(value, "too long for " + description);
  record.setMid(field.first, text);
}

void addTable(Node table, const toml::table& namedKeys, SampleFile& file) {
  // The keys are either the name of an entry in keys.toml or a list given in the table itself.
  const Node keys =
      table["keys"].is_string() ? namedKeys[table["keys"].value_or("")] : table["keys"];
  // The first table that names keys sets them for the file, so later tables can leave them out.
  if (file.keys.empty()) {
    for (const toml::node& key : elementsOf(keys)) file.keys.emplace_back(key.value_or(""));
  }
  // Set anew by each table, so the last table of a file decides.
  file.narrow = table["narrow"].value_or(false);

  const B_String blankRecord = B_Space(table["length"].value_or(0));
  if (const auto first = table["first"].value<std::size_t>()) {
    // Record numbers count from 1. With 2 records present, first = 5 adds blank records 3 and 4,
    // and the next row becomes record 5. With 5 present it is rejected, as is first = 0.
    if (*first <= file.records.size()) reject(*table.node(), "its first record is taken");
    file.records.resize(*first - 1, blankRecord);
  }

  const toml::array& fields = elementsOf(table["fields"]);
  for (const toml::node& row : elementsOf(table["rows"])) {
    const toml::array& values = elementsOf(Node(row));
    // A row may have fewer values than there are fields; the fields left over stay blank.
    if (values.size() > fields.size()) reject(row, "more values than fields");
    B_String& record = file.records.emplace_back(blankRecord);
    for (std::size_t i = 0; i < values.size(); ++i) {
      putField(record, fields[i].value_or(""), values[i]);
    }
  }
}

void write(const fs::path& path, const SampleFile& file) {
  fs::create_directories(path.parent_path());
  if (!file.keys.empty()) {
    platform::KeyedFileWriter writer(path, file.keys);
    for (const B_String& record : file.records) writer.add(bufferOf(record));
    writer.finish();
    return;
  }
  // Opening for random access keeps existing content, so an older file is removed to leave none of
  // its records behind.
  fs::remove(path);
  const short number = B_freefile();
  // The file has one record length, taken from its first record: 40 characters make 40 bytes when
  // narrow, otherwise 80.
  B_open(u"RANDOM", number, platform::fromUtf8(path.native()),
         file.records.at(0).len() * (file.narrow ? 1 : 2));
  for (int written = 0; const B_String& record : file.records) {
    B_putk(number, ++written, bufferOf(record));
  }
  B_close(number);
}

}  // namespace

void writeSampleTables(const fs::path& directory) {
  const toml::table namedKeys = toml::parse_file((sampleTableDirectory() / "keys.toml").native());
  std::map<std::string, SampleFile> files;
  for (const fs::path& source :
       std::set<fs::path>(fs::directory_iterator(sampleTableDirectory()), {})) {
    if (source.extension() != ".toml") continue;
    const toml::table content = toml::parse_file(source.native());
    for (const toml::node& table : elementsOf(content["table"])) {
      // The first table that names a file creates its entry; later ones extend it.
      addTable(Node(table), namedKeys, files[Node(table)["file"].value_or("")]);
    }
  }
  for (const auto& [name, file] : files) write(directory / name, file);
}

}  // namespace host
