/*
 * Checks the functions that replace a numbered mark in a text by a field of a user record or by
 * the date and time. The fixture catches what they write to std::clog, because wrong indexes and
 * file errors are reported there as well as in the result. A user lookup needs F_drzu201_init
 * first, and its mode decides when the file is opened. The record read last stays in records and
 * is used again for the same user.
 */
#include <iostream>
#include <sstream>

#include "Z6Hi/system/DRZU201.h"
#include "Z6Hi/system/DRZU602.h"
#include "platform/records/record_manager.h"
#include "platform/runtime/clock.h"
#include "tests/system/UserFileTest.h"

namespace z6hi {
namespace {

class TextMarks : public UserFileTest {
 protected:
  TextMarks() { givenUsers({boehm, {u"SCHNEI", u"Sabine Schneider"}}); }
  void TearDown() override {
    // The console comes back before written_ is destroyed, since std::clog would otherwise point
    // to a dead buffer. A message that no test has looked at fails the check below.
    std::clog.rdbuf(console_);
    P_drzu201_release(0);
    EXPECT_EQ(debugList(), "");
    UserFileTest::TearDown();
  }

  // The text, or the result when that is not 0.
  B_String mark(const B_String& user, short i1, short i2 = 0, short reload = 0) {
    B_String text = u"before";
    const short result = F_drzu201_marke(user, i1, i2, text, records, reload);
    if (result == 0) return text;
    // A failing call must leave the text alone. B_Str puts a blank before the number, hence
    // "result 9" in the tests.
    EXPECT_EQ(text, u"before");
    return u"result" + B_Str(result);
  }

  // What was written since the last look.
  std::string debugList() { return std::exchange(written_, std::stringbuf()).str(); }

  const User boehm{fromUtf8("BÖHM"), fromUtf8(" Jörg Böhm"),    u"2", u"WERK",
                   u"geheim",        u"A" + B_Space(99) + u"Z", -3};
  B_Array<benutzerges> records{1, 1};

 private:
  std::stringbuf written_;
  // Must be declared after written_, whose address it hands to std::clog while keeping the old
  // buffer.
  std::streambuf* console_ = std::clog.rdbuf(&written_);
};

TEST_F(TextMarks, EachIndexGivesItsField) {
  ASSERT_EQ(F_drzu201_init(0), 0);
  // Index 2 gives the number of one character of the code, 1 to 6: 153 is Ö in the DOS code page,
  // and 32 is the blank that pads place 6. For index 6 the second number is the count of
  // characters to skip: 100 passes the A and 99 blanks and leaves Z, 101 leaves nothing.
  const std::tuple<short, short, B_String> cases[] = {
      {0, 0, u"before"}, {1, 0, boehm.image().leftB(12)},
      {2, 2, u"153"},    {2, 6, u"32"},
      {2, 0, u""},       {2, 7, u""},
      {3, 1, u""},       {4, 0, boehm.name.trim()},
      {5, 0, u"2"},      {6, 0, u"A"},
      {6, 100, u"Z"},    {6, -1, u""},
      {6, 101, u""},     {7, 0, u"-3"},
      {8, 0, u"WERK"},   {9, 0, boehm.code}};
  for (const auto& [i1, i2, text] : cases) {
    EXPECT_EQ(mark(boehm.code, i1, i2), text) << i1 << ", " << i2;
  }
  // Index 9 gives the code as passed in, cut to 12 characters, and not the six stored in the file.
  EXPECT_EQ(mark(u"SCHNEIDER-WEBER", 9), u"SCHNEIDER-WE");

  EXPECT_EQ(mark(u"SCHNEI", 10, -2), u"result 9");
  EXPECT_EQ(debugList(), "Falscher Index I1:  10 I2: -2 csFehlerzeile:  94098020 #DRZU201# \n");
  B_String text = u"before";
  // On a bad index this function empties the text, while the one above keeps it.
  P_type201totextmarke(records, 10, 0, text, u"default");
  EXPECT_EQ(text, u"");
}

TEST_F(TextMarks, ARepeatedUserIsReadOnceAndAnUnknownOneSpoilsNothing) {
  // Mode 0 keeps the file open between calls and mode 1 does not, as the count at the end shows.
  // The return to 0 checks that the modes can be switched.
  for (const short mode : {0, 1, 0}) {
    ASSERT_EQ(F_drzu201_init(mode), 0);
    EXPECT_EQ(mark(u"SCHNEIDER", 4), u"Sabine Schneider");
    // The changed name tells memory from file: the same six characters bring it back, and a reload
    // overwrites it.
    records(1).name = u"kept";
    EXPECT_EQ(mark(u"SCHNEI", 4), u"kept");
    EXPECT_EQ(mark(u"SCHNEI", 4, 0, 1), u"Sabine Schneider");

    EXPECT_EQ(mark(u"WER", 4), u"result 104");
    EXPECT_EQ(debugList(),
              "Btrieve-Fehler beim Lesen von Schlüssel <W.E.R. . . . . . . . . .> Status =  4"
              " csFehlerzeile:  94098020 #DRZU201# \n");
    EXPECT_EQ(mark(u"SCHNEI", 1), User{u"SCHNEI"}.image().leftB(12));
    EXPECT_EQ(platform::openKeyedFileCount(), mode == 0 ? 1 : 0);
  }
}

TEST_F(TextMarks, AFileThatIsNotOpenGivesAStatus) {
  const std::string failure = "Btrieve-Fehler beim Öffnen von Datei < PROFIL0.INT > Status =  12";
  // Mode 2 reports success without opening the file, so the first read fails.
  ASSERT_EQ(F_drzu201_init(2), 0);
  EXPECT_EQ(mark(u"SCHNEI", 4), u"result 103");
  EXPECT_THAT(debugList(), HasSubstr("beim Lesen"));

  std::filesystem::remove(fileNamed("PROFIL0.INT"));
  EXPECT_EQ(F_drzu201_init(0), 112);
  EXPECT_EQ(debugList(), failure + " csFehlerzeile:  94098010 #DRZU201# \n");
  // Mode 1 opens the file at the read, so the missing file shows up there and not in the init as
  // in mode 0.
  EXPECT_EQ(F_drzu201_init(1), 0);
  EXPECT_EQ(mark(u"SCHNEI", 4), u"result 112");
  EXPECT_EQ(debugList(), failure + " csFehlerzeile:  94098020 #DRZU201# \n");

  // After the release a mark is no longer answered with a result but raises an error. TearDown
  // releases once more, which must be harmless.
  P_drzu201_release(0);
  expectEscaping(9, 94098020, [&] { mark(u"SCHNEI", 4); });
}

TEST_F(TextMarks, DateAndTime) {
  std::tm moment{};
  strptime("2031-03-07 09:05:59", "%F %T", &moment);
  platform::setCalendar(moment);
  const B_String expected[] = {u"before", u"20310307", u"09:05", u"07.03.2031", u"before"};
  for (short i1 = 0; i1 <= 4; ++i1) {
    B_String text = u"before";
    // Index 0 succeeds and 4 fails, yet both leave the text as it was.
    EXPECT_EQ(F_drzu602_marke(i1, 1, text), i1 == 4 ? 9 : 0);
    EXPECT_EQ(text, expected[i1]);
  }
  EXPECT_EQ(debugList(), "Falscher Index I1:  4 I2:  1 csFehlerzeile:  94059000 #DRZU602# \n");
}

}  // namespace
}  // namespace z6hi
