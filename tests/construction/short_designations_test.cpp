/*
 * Drives P_hikurz01, which lists the records of one kind letter in pages, by means of scripted
 * keys. A test gathers records in memory, writes them as a keyed file, queues its keys and then
 * calls choose, which uses them up. The checks look at the recorded highlights, screens, beeps and
 * errors, and at the arguments the call changes. Those arguments are fixture fields, so a second
 * call in one test starts with what the first left in them.
 */
#include "Z6Hi/construction/HIKURZ01.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class ShortDesignations : public LibraryTest {
 protected:
  void add(const B_String& letter, short number, const B_String& code, const B_String& text = {},
           const B_String& value = {}) {
    records.push_back(makeRecord(
        305, {{1, letter}, {2, textOf(bufferOf(number))}, {3, code}, {9, text}, {39, value}}));
  }
  void writeFile(const std::string& name = "STD1.GL1") {
    givenKeyedFile(name, {"1-1, 2-2 binary"}, records);
  }
  void choose(const B_String& stem = u"STD", short fileMode = 0) {
    P_hikurz01(10, 3, result, kind, key, title, stem, fileMode, ending);
  }

  std::vector<B_String> records;
  // The marker tells a call that left the result alone from one that blanked it; key starts with
  // the same one.
  B_Array<B_String> result = B_Array<B_String>::from(1, {u"before"});
  B_String kind;
  B_String key = u"before";
  B_String title;
  B_String ending;
};

TEST_F(ShortDesignations, PagesThroughOneKindInTheOrderOfItsNumbers) {
  add(u"r", 1, u"OTHER");
  // Steps of 100 make the low byte wrap: 200 is C8 00 and 300 is 2C 01, so a comparison byte by
  // byte would put 300 first.
  for (short i = 1; i <= 17; ++i) add(u"s", static_cast<short>(i * 100), numbered(u"S", i));
  add(u"w", 1, u"OTHER", u"OTHER");
  writeFile();
  // A page has 15 rows, so pgdn reaches S16. The pgup on the first page and the pgdn on the last
  // change nothing and stay silent.
  press("down pgup pgdn end pgdn pgup end enter");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("S01", "S02", "S02", "S16", "S17", "S17", "S01", "S15"));
  EXPECT_THAT(screens(), testing::Each(Not(HasSubstr("OTHER"))));
  EXPECT_EQ(beeps(), 0);
  EXPECT_EQ(result(1), cell(u"S15"));
  // No kind was set before the call, so s is the kind used by default.
  EXPECT_EQ(kind, u"s");
  EXPECT_EQ(title, B_String(u"Sprossen").padded(30));
  EXPECT_EQ(ending, u"");
}

TEST_F(ShortDesignations, KindRShowsNumbersAndValuesFromOneHundredthOn) {
  add(u"r", 0, u"", u"none", B_mksS(0.01F));
  add(u"r", 7, u"", u"small", B_mksS(0.02F));
  add(u"r", 123, u"", u"large", B_mksS(1234.5F));
  writeFile();
  kind = u"r";
  press("down down up f10");
  choose();
  EXPECT_THAT(highlights(),
              ElementsAre("none", "7 small 0.02", "23 large 1234.50", "7 small 0.02"));
  EXPECT_EQ(result(1), cell(u" 7"));
}

TEST_F(ShortDesignations, KindELettersItsRowsAcrossPagesOfThirteen) {
  for (short i = 1; i <= 14; ++i) add(u"e", i, u"", numbered(u"E", i), B_mkdS(i * 0.01));
  writeFile();
  kind = u"e";
  press("pgdn pgup end enter");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("A E01", "N E14 0.14", "A E01", "M E13 0.13"));
  // Letters run on over both pages, and page two is lettered from N to Z although only row N has a
  // record.
  EXPECT_THAT(screens()[1], HasSubstr("Z"));
  EXPECT_EQ(result(1), cell(u"M"));
}

TEST_F(ShortDesignations, PagingBackOverADeletedKindKeepsThePage) {
  add(u"r", 1, u"OTHER");
  std::vector<B_String> keys;
  for (short i = 1; i <= 17; ++i) {
    add(u"s", i, numbered(u"S", i));
    keys.push_back(u"s" + B_mkiS(i));
  }
  add(u"w", 1, u"OTHER", u"OTHER");
  writeFile();
  // S16 still appears after pgdn, but pgup then finds no record of kind s to go back to. Enter
  // must still return the row on show.
  meanwhileAfter(1, [&] { deleteRecords("STD1.GL1", keys); });
  press("pgdn pgup enter");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("S01", "S16", "S16"));
  EXPECT_EQ(result(1), cell(u"S16"));
  EXPECT_EQ(key, u"ENTER");
}

TEST_F(ShortDesignations, KindsWithoutACodeHandBackABlankCell) {
  add(u"w", 1, u"CODE", u"Hobel");
  add(u"x", 1, u"CODE", u"Feile");
  writeFile();
  for (const char16_t* letter : {u"w", u"x"}) {
    kind = letter;
    press("enter");
    choose();
    EXPECT_THAT(lastScreen(), Not(HasSubstr("CODE")));
    EXPECT_EQ(result(1), cell(u""));
  }
}

TEST_F(ShortDesignations, FileModeOneTakesAPathAndKeepsTheCallersTitle) {
  add(u"w", 1, u"CODE", u"Hobel");
  writeFile("../firma/W1.GL1");
  kind = u"w";
  title = u"Eigener Titel";
  press("esc");
  choose(pathOf("../firma/W"), 1);
  EXPECT_THAT(highlights(), ElementsAre("Hobel"));
  EXPECT_THAT(lastScreen(), HasSubstr("Eigener Titel"));
  // In mode 1 the ending comes back separately, with a trailing blank; mode 0 leaves it empty.
  EXPECT_EQ(ending, u"1.gl1 ");
  EXPECT_EQ(result(1), u" ");
  EXPECT_EQ(key, u"ESC");
}

TEST_F(ShortDesignations, WithoutAListTheResultsStay) {
  add(u"s", 1, u"S1");
  add(u"s", 2, u"S2");
  writeFile();
  press("enter enter enter enter");
  choose(u"NONE");
  choose(u"STD", 2);
  for (const char16_t* absent : {u"g", u"ss"}) {
    kind = absent;
    choose();
  }
  EXPECT_THAT(screens(), testing::Each(HasSubstr(kNoData)));

  kind = u"s";
  press("enter enter");
  // Status 85 shows no error and takes no key, so the two queued enters serve the other two
  // failures. Status 88 is shown as 188.
  planFault({.among = Call::keyedFile, .status = 85});
  choose();
  planFault({.among = Call::keyedFile, .status = 88});
  choose();
  planFault({.among = Call::keyedFile, .nth = 9});
  choose();
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{188, 403031000, 10000, 328},
                                         ShownError{102, 403031000, 11000, 383}));
  EXPECT_EQ(result(1), u"before");
  EXPECT_EQ(key, u"before");
}

}  // namespace
}  // namespace z6hi
