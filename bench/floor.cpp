/*
 * Reads group files straight through SQLite and draws a list window straight through Cairo, as a
 * bare measure of that work. One class counts the groups or the group and variant pairs of a
 * system, one steps through records in key order, and one paints a frame and its rows. The helpers
 * build and take apart the two-byte keys that the queries compare as bytes. Statements are
 * prepared once and used again, so each read ends with a reset before the next bind.
 */
#include "bench/floor.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

constexpr int kLeft = 100;
constexpr int kTop = 50;
constexpr int kWidth = 342;
constexpr int kSecondColumn = kLeft + 98;
// The title bar takes 13 units and the heading 12 from unit 14, so the rows start at 50 + 26 = 76.
constexpr int kFirstRow = kTop + 26;
constexpr int kRowHeight = 11;

// Key 0 of a group file: the system in characters 1-3, the wood group in 4-10, its variant in
// 11-12; each character takes two bytes.
constexpr std::size_t kGroupKeyLength = 2 * 50;
constexpr std::size_t kSystemBytes = 2 * 3;
// The ends are byte offsets from the start of the key: the group lies in bytes 6 to 19, the
// variant in bytes 20 to 23.
constexpr std::size_t kGroupEnd = 2 * 10;
constexpr std::size_t kVariantEnd = 2 * 12;

// Puts a zero byte before each character and fills up with blanks: "IV6" at length 6 gives 00 49
// 00 56 00 36. Longer text is cut at `length`.
std::string keyOf(const std::string& characters, std::size_t length) {
  std::string key;
  for (const char character : characters) key += {'\0', character};
  while (key.size() < length) key += {'\0', ' '};
  return key.substr(0, length);
}

// The characters of a stretch of a key.
std::string textOf(std::string_view key) {
  std::string text;
  // The low byte of each character is the second one, so the stretch must start at an even offset
  // of the key.
  for (std::size_t i = 1; i < key.size(); i += 2) text += key[i];
  return text;
}

// The view points into SQLite's own memory and ends with the next step, reset or finalize of the
// statement.
std::string_view columnBytes(sqlite3_stmt* statement, int column) {
  return {static_cast<const char*>(sqlite3_column_blob(statement, column)),
          static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

sqlite3_stmt* prepared(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
  return statement;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the key must outlive the steps
// that read it.
void bind(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// A system of another length than 3 matches no key.
std::string systemKeyOf(const std::string& system) {
  return system.size() == 3 ? keyOf(system, kSystemBytes) : std::string();
}

// Whether a key belongs to the system's data, which ends at a group of code 254 only.
bool isOfSystem(std::string_view key, const std::string& system) {
  // The length test also rejects the empty view that stands for no row, and makes the byte
  // accesses below stay in range.
  if (key.size() < kVariantEnd || key.substr(0, kSystemBytes) != system) return false;
  const std::string_view group = key.substr(kSystemBytes, kGroupEnd - kSystemBytes);
  for (std::size_t i = 0; i < group.size(); i += 2) {
    if (group[i] != '\0' || group[i + 1] != '\xFE') return true;
  }
  return false;
}

// Reads the variant's record in the group's variant file, when there is one.
void describe(const std::filesystem::path& directory, std::string_view pair) {
  std::string group = textOf(pair.substr(0, kGroupEnd - kSystemBytes));
  // A group of blanks only becomes empty here, and the second erase then starts at 0, which is
  // still valid.
  group.erase(0, group.find_first_not_of(' '));
  group.erase(group.find_last_not_of(' ') + 1);
  const std::string path = (directory / (group + "4.SH4")).native();
  // SQLite takes several times as long as the system to find that a file is missing.
  const int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (probe < 0) return;
  ::close(probe);
  sqlite3* opened = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // SQLite can hand out a handle even when the open fails, so it is owned before the code is
  // checked. The statement below is declared later and so finalized first, as sqlite3_close
  // refuses a connection with open statements.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> file(opened, sqlite3_close);
  if (code != SQLITE_OK) return;
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> select(
      prepared(opened, "SELECT data, key2 FROM record WHERE key2 >= ? ORDER BY key2 LIMIT 1"),
      sqlite3_finalize);
  // Identifier 130 and the variant's number, each as a short biased by 0x8000, big end first.
  const int number = std::atoi(textOf(pair.substr(kGroupEnd - kSystemBytes)).c_str()) + 0x8000;
  // Variant 12 gives 0x800C, so the key is 80 82 80 0C. Text without a number counts as variant 0.
  const std::string key = {'\x80', '\x82', static_cast<char>(number >> 8),
                           static_cast<char>(number & 0xFF)};
  bind(select.get(), key);
  // The query returns the first key at or above the one sought, which may belong to another
  // variant; the prefix test tells them apart.
  if (sqlite3_step(select.get()) == SQLITE_ROW && columnBytes(select.get(), 1).starts_with(key)) {
    benchmark::DoNotOptimize(columnBytes(select.get(), 0));
  }
}

}  // namespace

BareGroupFile::BareGroupFile(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  database_.reset(database);
  const char* select = "SELECT data, key0 FROM record WHERE key0 >= ? ORDER BY key0";
  // A file that could not be opened shows here, as preparing on its handle fails and throws.
  from_.reset(prepared(database, select));
  after_.reset(
      prepared(database, "SELECT data, key0 FROM record WHERE key0 > ? ORDER BY key0 LIMIT 1"));
}

// Counts the distinct groups by jumping: the first read takes the first key at or above the
// system, and each later one the first key above the end of the group just found.
int BareGroupFile::groups(const std::string& system) {
  const std::string systemKey = systemKeyOf(system);
  // One transaction spans all the reads, so they see the same state and take the file lock once.
  sqlite3_exec(database_.get(), "BEGIN", nullptr, nullptr, nullptr);
  std::set<std::string, std::less<>> listed;
  std::string key = keyOf(system, kGroupKeyLength);
  const std::string skip = keyOf("9999", kGroupKeyLength - kGroupEnd);
  for (sqlite3_stmt* read = from_.get();; read = after_.get()) {
    bind(read, key);
    const bool found = sqlite3_step(read) == SQLITE_ROW;
    const std::string_view foundKey = found ? columnBytes(read, 1) : std::string_view();
    if (!isOfSystem(foundKey, systemKey)) {
      sqlite3_reset(read);
      break;
    }
    benchmark::DoNotOptimize(columnBytes(read, 0));
    const std::string_view group = foundKey.substr(kSystemBytes, kGroupEnd - kSystemBytes);
    if (!listed.contains(group)) listed.emplace(group);
    // After group "8" of "IV6" the next search starts above that group with variant "9999", past
    // its numbered variants. A variant that sorts higher, such as one with a letter, is kept as
    // the key by the maximum, so the search never steps back. This must come before the reset,
    // which ends `foundKey`.
    key = std::max(std::string(foundKey), std::string(foundKey.substr(0, kGroupEnd)) + skip);
    sqlite3_reset(read);
  }
  sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr);
  return static_cast<int>(listed.size());
}

// Unlike `groups`, walks every record of the system with one statement, and looks up the
// description when a pair first appears.
int BareGroupFile::pairs(const std::string& system, const std::filesystem::path& directory) {
  const std::string systemKey = systemKeyOf(system);
  sqlite3_exec(database_.get(), "BEGIN", nullptr, nullptr, nullptr);
  std::set<std::string, std::less<>> listed;
  const std::string key = keyOf(system, kGroupKeyLength);
  sqlite3_stmt* read = from_.get();
  bind(read, key);
  while (sqlite3_step(read) == SQLITE_ROW) {
    const std::string_view found = columnBytes(read, 1);
    if (!isOfSystem(found, systemKey)) break;
    benchmark::DoNotOptimize(columnBytes(read, 0));
    const std::string_view pair = found.substr(kSystemBytes, kVariantEnd - kSystemBytes);
    if (!listed.contains(pair)) {
      listed.emplace(pair);
      // This works on a connection of its own, so the `pair` view into the running statement stays
      // valid.
      describe(directory, pair);
    }
  }
  sqlite3_reset(read);
  sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr);
  return static_cast<int>(listed.size());
}

BareCursor::BareCursor(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  database_.reset(database);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(database, "SELECT data FROM record ORDER BY key0", -1, &select, nullptr);
  select_.reset(select);
}

// Starts at the lowest key on each call, because the reset at the end rewinds the statement. Fewer
// than `count` records throw.
void BareCursor::read(int count) {
  for (int i = 0; i < count; ++i) {
    if (sqlite3_step(select_.get()) != SQLITE_ROW) throw std::runtime_error("too few records");
    benchmark::DoNotOptimize(sqlite3_column_blob(select_.get(), 0));
    benchmark::DoNotOptimize(sqlite3_column_bytes(select_.get(), 0));
  }
  sqlite3_reset(select_.get());
}

BareWindow::BareWindow(int rows, std::string code, std::string description)
    : rows_(rows),
      code_(std::move(code)),
      description_(std::move(description)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 960), cairo_surface_destroy),
      cairo_(cairo_create(surface_.get()), cairo_destroy) {
  // The 1280 by 960 pixels are addressed as 640 by 480 units, so a line one unit wide covers two
  // pixels.
  cairo_scale(cairo_.get(), 2, 2);
  cairo_select_font_face(cairo_.get(), "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo_.get(), 10.5);
}

void BareWindow::paintFrame() {
  const int bottom = kFirstRow + rows_ * kRowHeight;
  fill(kLeft, kTop, kWidth, bottom + 16 - kTop, 1);
  // The two grey strips form a shadow. With ten rows `bottom` is 186, and both strips end at 209
  // below and 450 on the right.
  fill(kLeft + 8, bottom + 16, kWidth, 7, 0.7);
  fill(kLeft + kWidth, kTop + 7, 8, bottom + 16 - kTop, 0.7);
  fill(kLeft, kTop, kWidth, 13, 0.3);
  fill(kLeft, kTop + 14, kWidth, 12, 0.9);
  // One line more than there are rows, so that the last row is closed below as well.
  for (int row = 0; row <= rows_; ++row) fill(kLeft, kFirstRow + row * kRowHeight, kWidth, 1, 0.7);
  for (const int x : {kLeft, kSecondColumn - 4, kLeft + kWidth})
    fill(x, kTop, 1, bottom - kTop, 0.7);
  for (const int x : {kLeft + 3, kLeft + kWidth - 47, kLeft + kWidth - 23}) {
    fill(x, bottom + 2, 21, 12, 0.9);
  }
  write(kLeft + 110, kTop + 2, "Flügelsysteme Holz");
  write(kLeft + 3, kTop + 16, "System");
  write(kSecondColumn, kTop + 16, "Bezeichnung");
  write(kLeft + 9, bottom + 3, "Enter");
}

// Repaints the rows alone. Each fill starts one unit inside and is one unit lower than the row, so
// the horizontal lines and the outer border of the frame survive; the first row gets a darker bar.
void BareWindow::paintRows() {
  for (int row = 0; row < rows_; ++row) {
    const int top = kFirstRow + row * kRowHeight + 1;
    fill(kLeft + 1, top, kWidth - 2, kRowHeight - 1, row == 0 ? 0.4 : 1);
    write(kLeft + 3, top, code_);
    write(kSecondColumn, top, description_);
  }
}

void BareWindow::fill(int x, int y, int width, int height, double grey) {
  cairo_set_source_rgb(cairo_.get(), grey, grey, grey);
  cairo_rectangle(cairo_.get(), x, y, width, height);
  cairo_fill(cairo_.get());
}

void BareWindow::write(int x, int y, const std::string& text) {
  cairo_set_source_rgb(cairo_.get(), 0.1, 0.1, 0.2);
  // Cairo places text by its baseline, while callers give the top of the line, hence the 8 units.
  cairo_move_to(cairo_.get(), x, y + 8);
  cairo_show_text(cairo_.get(), text.c_str());
}

}  // namespace bench
