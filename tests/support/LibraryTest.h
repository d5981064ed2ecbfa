// The one fixture: the real platform on a temporary data directory, with the host's texts, and a
// script in place of the user.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/runtime/Buffer.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/faults.h"
#include "platform/screen/Script.h"
#include "tests/support/TemporaryDirectory.h"

// Failures show strings as a person reads them.
void PrintTo(const B_String& text, std::ostream* out);

namespace z6hi {

using platform::Call;
using platform::fromUtf8;
using platform::planFault;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A text in the 50 characters of a list dialog's cell.
inline B_String cell(const B_String& text) { return text.padded(50); }

// A record of `length` blanks with these texts at these positions.
B_String makeRecord(int length, std::initializer_list<std::pair<int, B_String>> fields);

// "K01", "K02", ... for tables of many rows.
B_String numbered(const B_String& prefix, int number, int digits = 2);

// The number of the runtime error that `action` raises, or 0.
RuntimeError errorOf(const std::function<void()>& action);

std::string contentOf(const std::filesystem::path& file);

// What an error report on the screen said.
struct ShownError {
  RuntimeError number;
  std::int32_t errorLine;
  int label = 0;
  int raiseLine = 0;  // 0 for an error of the runtime itself

  bool operator==(const ShownError&) const = default;
};
void PrintTo(const ShownError& error, std::ostream* out);

struct ProfileRecord {
  short kind;
  B_String code;
  B_String description{};
  short subNumber = 0;
  B_String data{};  // from character 47 on
  B_String mark{};
};

// Every test ends with the check that all its keys were read, that the caller's error line is back,
// and that no file, tree, view port or subroutine level was left behind.
class LibraryTest : public testing::Test {
 protected:
  static constexpr std::int32_t kCallersErrorLine = 4711;
  static constexpr char kNoData[] = "Keine Daten vorhanden.";     // of the list dialogs
  static constexpr char kNoFrameData[] = "gibt es keine Daten.";  // of the list frame

  LibraryTest();
  void TearDown() override;

  Z_Global& context() { return platform_.context(); }
  ZLayer& layer() { return platform_.layer(); }

  // Files. A name is taken from the master-data directory; "../firma/X" reaches another area.

  std::filesystem::path fileNamed(const std::string& name) const;
  // The same as the library is given it.
  B_String pathOf(const std::string& name) const { return fromUtf8(fileNamed(name).native()); }
  void givenFile(const std::string& name, const std::string& bytes) const;
  // Random-access files with two bytes a character, and with one.
  void givenRecordFile(const std::string& name, const std::vector<B_String>& records) const;
  void givenNarrowFile(const std::string& name, const std::vector<B_String>& records) const;
  // Returns the records' positions. For `keys` see KeyDefinition::parse.
  std::vector<B_String> givenKeyedFile(const std::string& name,
                                       const std::vector<std::string>& keys,
                                       const std::vector<B_String>& records) const;
  void givenProfiles(const std::string& name, const std::vector<ProfileRecord>& records) const;
  // What another program does: deletes the records with these keys of key 0, through an open of
  // its own.
  void deleteRecords(const std::string& name, const std::vector<B_String>& keys) const;

  // The user. For the words see Script::add.

  // Queues keys for the next call and forgets the screens seen so far.
  void press(const std::string& keys);
  // What another program does while the user looks at the next screen.
  void meanwhile(std::function<void()> action) { meanwhile_ = std::move(action); }
  // The same once the user has pressed the first `keys` keys.
  void meanwhileAfter(int keys, std::function<void()> action);
  int beeps() const { return script_.beeps(); }

  // The screen's text as it stood before each event since `press`, and the highlighted row's words.
  const std::vector<std::string>& screens() const { return screens_; }
  const std::vector<std::string>& highlights() const { return highlights_; }
  std::string lastScreen() const { return screens_.empty() ? "" : screens_.back(); }
  std::string screenNow();
  std::vector<ShownError> errorsShown() const;
  // Whether a pixel has this colour value.
  bool isPainted(Point point, short colour);
  // Whether a list dialog has its top left corner at this text column and line.
  bool hasListAt(int column, int line);

  // For a procedure without a handler: `call` must raise `error` and leave `errorLine` in place.
  void expectEscaping(RuntimeError error, std::int32_t errorLine,
                      const std::function<void()>& call);

 private:
  TemporaryDirectory directory_;
  platform::Script script_;
  platform::Platform platform_;
  std::vector<std::string> screens_;
  std::vector<std::string> highlights_;
  std::function<void()> meanwhile_;
};

}  // namespace z6hi
