/*
 * Runs library code in a folder of its own against scripted keys and keeps what the screen showed.
 * The constructor creates the folders, sets the caller's error line and installs the observer that
 * records screens; a test then writes its files, calls press() and makes its call. TearDown fails
 * the test when keys are unread, the error line was not restored or the platform reports
 * leftovers.
 */
#include "tests/support/LibraryTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "basis/B_Char.h"
#include "host/directories.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/records/record_manager.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/ornaments.h"

void PrintTo(const B_String& text, std::ostream* out) {
  *out << testing::PrintToString(platform::toUtf8(text));
}

namespace z6hi {
namespace {

namespace fs = std::filesystem;

// A missing word gives 0, so an error message without a label reads as label 0.
int numberAfter(const std::string& screen, std::size_t from, const std::string& word) {
  const std::size_t at = screen.find(word, from);
  return at == std::string::npos ? 0 : std::atoi(screen.c_str() + at + word.size());
}

}  // namespace

B_String makeRecord(int length, std::initializer_list<std::pair<int, B_String>> fields) {
  B_String record = B_Space(length);
  for (const auto& [position, text] : fields) record.setMid(position, text);
  return record;
}

// With four digits 12 becomes 0012; a longer number loses its leading digits, 12345 becoming 2345.
B_String numbered(const B_String& prefix, int number, int digits) {
  return prefix + (B_Repeat(digits, '0') + B_Str(number).trim()).rightB(digits);
}

// 0 means that nothing was raised. Exceptions of other types pass through to the caller.
RuntimeError errorOf(const std::function<void()>& action) {
  try {
    action();
    return 0;
  } catch (RuntimeError error) {
    return error;
  }
}

std::string contentOf(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

void PrintTo(const ShownError& error, std::ostream* out) {
  *out << "error " << error.number << " in " << error.errorLine << ", label " << error.label
       << ", raised in line " << error.raiseLine;
}

LibraryTest::LibraryTest() : platform_(script_, directory_.path(), host::textDirectory()) {
  for (const char* folder : {"stamm", "bild", "firma"}) {
    fs::create_directory(directory_.path() / folder);
  }
  context().GetErrorLine() = kCallersErrorLine;
  script_.observe([this](const platform::Canvas& canvas) {
    screens_.push_back(canvas.textPlane().text());
    highlights_.push_back(canvas.textPlane().highlightedText());
    // The action is taken out before it runs, so it can plan the next one, as meanwhileAfter does.
    if (const auto action = std::exchange(meanwhile_, {})) action();
  });
}

void LibraryTest::TearDown() {
  EXPECT_EQ(script_.remaining(), 0U) << "keys were left unread";
  EXPECT_EQ(context().GetErrorLine(), kCallersErrorLine);
  EXPECT_EQ(platform_.leftovers(), "");
}

fs::path LibraryTest::fileNamed(const std::string& name) const {
  return (directory_.path() / "stamm" / name).lexically_normal();
}

void LibraryTest::givenFile(const std::string& name, const std::string& bytes) const {
  fs::create_directories(fileNamed(name).parent_path());
  std::ofstream(fileNamed(name), std::ios::binary) << bytes;
}

void LibraryTest::givenRecordFile(const std::string& name,
                                  const std::vector<B_String>& records) const {
  std::string bytes;
  for (const B_String& record : records) {
    for (const std::byte byte : bufferOf(record)) bytes += static_cast<char>(byte);
  }
  givenFile(name, bytes);
}

void LibraryTest::givenNarrowFile(const std::string& name,
                                  const std::vector<B_String>& records) const {
  std::string bytes;
  for (const B_String& record : records) {
    // A character becomes a single byte here, whereas givenRecordFile writes the string's memory
    // as it is.
    for (const char16_t character : record.view()) {
      bytes += static_cast<char>(basis::codeOf(character));
    }
  }
  givenFile(name, bytes);
}

std::vector<B_String> LibraryTest::givenKeyedFile(const std::string& name,
                                                  const std::vector<std::string>& keys,
                                                  const std::vector<B_String>& records) const {
  fs::create_directories(fileNamed(name).parent_path());
  platform::KeyedFileWriter writer(fileNamed(name), keys);
  std::vector<B_String> positions;
  positions.reserve(records.size());
  for (const B_String& record : records) positions.push_back(writer.add(bufferOf(record)));
  writer.finish();
  return positions;
}

void LibraryTest::givenProfiles(const std::string& name,
                                const std::vector<ProfileRecord>& records) const {
  std::vector<B_String> images;
  images.reserve(records.size());
  for (const ProfileRecord& record : records) {
    // The fields before the data take 2 + 11 + 2 + 1 + 30 = 46 characters, so the data starts at
    // 47 and its first two characters serve as the number in the third key. The key positions
    // below depend on these widths.
    images.push_back(B_mkiS(record.kind) + record.code.padded(11) + B_mkiS(record.subNumber) +
                     record.mark.padded(1) + record.description.padded(30) + record.data);
  }
  givenKeyedFile(name,
                 {"1-2 number, 3-13, 14-15 number", "3-13, 14-15 number, 16-16, duplicates",
                  "1-2 number, 47-48 number, duplicates"},
                 images);
}

void LibraryTest::deleteRecords(const std::string& name, const std::vector<B_String>& keys) const {
  constexpr int kLongestRecord = 8192;
  B_String block;
  B_String path = pathOf(name);
  B_String record = B_Space(kLongestRecord);
  P_btrvfar(btr::kOpen, block, {}, path, 0);
  // The key is a copy because the call is given a modifiable string. The delete applies to the
  // record that the read before it made current.
  for (B_String key : keys) {
    EXPECT_EQ(P_btrvfar(btr::kGetEqual, block, bufferOf(record), key, 0).status, btr::kOk);
    EXPECT_EQ(P_btrvfar(btr::kDelete, block, bufferOf(record), key, 0).status, btr::kOk);
  }
  P_btrvfar(btr::kClose, block, {}, path, 0);
}

void LibraryTest::meanwhileAfter(int keys, std::function<void()> action) {
  if (keys == 0) {
    meanwhile(std::move(action));
    return;
  }
  // Counts down one screen at a time: with 2, the first two screens plan again and the third runs
  // the action. The action can be moved out because this lambda runs once.
  meanwhile([this, keys, action = std::move(action)]() mutable {
    meanwhileAfter(keys - 1, std::move(action));
  });
}

void LibraryTest::press(const std::string& keys) {
  EXPECT_EQ(script_.remaining(), 0U) << "earlier keys were left unread";
  // Leftover keys are dropped after the complaint so that they do not reach the next call. With
  // the records cleared too, screens()[0] is the first screen since this press.
  script_.clear();
  script_.add(keys);
  screens_.clear();
  highlights_.clear();
}

std::string LibraryTest::screenNow() { return layer().canvas().textPlane().text(); }

std::vector<ShownError> LibraryTest::errorsShown() const {
  std::vector<ShownError> errors;
  for (const std::string& screen : screens_) {
    const std::size_t at = screen.find("Laufzeitfehler");
    if (at == std::string::npos) continue;
    // The search starts at the heading, and the capital F keeps "Fehler " from matching inside
    // Laufzeitfehler.
    errors.push_back({numberAfter(screen, at, "Fehler "), numberAfter(screen, at, "Prozedur "),
                      numberAfter(screen, at, ", Marke "), numberAfter(screen, at, ", Zeile ")});
  }
  return errors;
}

bool LibraryTest::isPainted(Point point, short colour) {
  return layer().canvas().rgbAt(point) == platform::Canvas::rgbOf(colour);
}

bool LibraryTest::hasListAt(int column, int line) {
  const Point corner = platform::cellCorner(column, line);
  // The pixels to the left and above must differ, so a point inside a title bar or along its edge
  // does not pass as its corner.
  return isPainted(corner, platform::kTitleBar) &&
         !isPainted({corner.x - 1, corner.y}, platform::kTitleBar) &&
         !isPainted({corner.x, corner.y - 1}, platform::kTitleBar);
}

void LibraryTest::expectEscaping(RuntimeError error, std::int32_t errorLine,
                                 const std::function<void()>& call) {
  EXPECT_EQ(errorOf(call), error);
  // An escaping error leaves its own line in the context. The caller's line is put back here, or
  // TearDown would report the change.
  EXPECT_EQ(std::exchange(context().GetErrorLine(), kCallersErrorLine), errorLine);
}

}  // namespace z6hi
