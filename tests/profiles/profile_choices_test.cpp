/*
 * Runs the choice dialogs for profile codes and types with queued keys, then checks the rows that
 * were highlighted, the values handed back and the name of the closing key. The type tests first
 * write a record file, then pass a start value in the same array that receives the answer. Leaving
 * a dialog without a choice empties the answer, while an error leaves it as it was. The last test
 * checks a table lookup that has no dialog.
 */
#include "Z6Hi/profiles/HIPRFIHO.h"
#include "Z6Hi/profiles/HIPRFTYP.h"
#include "Z6Hi/profiles/table_check.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class ProfileChoice : public LibraryTest {
 protected:
  B_String result = u"result";
  B_String key = u"key";
};

// The highlight goes 1, 2, 3, and the two page keys cancel out, so enter takes code 3. The
// position is given as row 5 and column 10, which hasListAt() takes as column 10 and row 5.
TEST_F(ProfileChoice, ReturnsTheCellOfTheCodeAndTheKey) {
  press("down down pgdn pgup enter");
  P_hilfeprofilauswahl(5, 10, result, key);
  EXPECT_EQ(highlights().back(), "3 Sprossenprofile");
  EXPECT_EQ(result, cell(u"3"));
  EXPECT_EQ(key, u"ENTER");
  EXPECT_TRUE(hasListAt(10, 5));

  press("alt+f10");
  P_hilfeprofilauswahl(5, 10, result, key);
  EXPECT_EQ(result, u"");
  EXPECT_EQ(key, u"AF10");
}

TEST_F(ProfileChoice, TheTypeIsAskedOnlyInAVersionWithU) {
  // The small u does not count: H is returned without a dialog, so no key is queued and the
  // caller's key stays as it was.
  context().GetVersionS() = u"Hu";
  P_hilfetypabfrage(5, 10, result, key);
  EXPECT_EQ(result, u"H");
  EXPECT_EQ(key, u"key");

  context().GetVersionS() = u"HU";
  for (const auto& [keys, answer] : {std::pair{"down f10", u"U"}, {"enter", u"H"}, {"esc", u""}}) {
    press(keys);
    P_hilfetypabfrage(5, 10, result, key);
    EXPECT_EQ(result, answer);
  }
  EXPECT_EQ(key, u"ESC");
  EXPECT_TRUE(hasListAt(10, 5));
}

class ProfileTypes : public LibraryTest {
 protected:
  static B_String type(const B_String& code, const B_String& name) {
    // The code starts at byte 1 and the name at byte 24, which leaves the name 20 of the 43 bytes.
    return makeRecord(43, {{1, code}, {24, name}});
  }

  // T01, T02, ... without names.
  static std::vector<B_String> typeRecords(int count) {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) records.push_back(type(numbered(u"T", i), u""));
    return records;
  }
  void givenTypes(int count) { givenRecordFile("TYPHOLZ.INT", typeRecords(count)); }

  void choose(const B_String& start, short limit, const B_String& material = u"H") {
    // args(0) is both the number that the list opens on and the place for the chosen code; args(1)
    // receives the name.
    args(0) = start;
    P_hiproftyp(3, 10, material, args, key, limit);
  }

  B_Array<B_String> args = B_Array<B_String>::from(0, {u"", u"name"});
  B_String key = u"key";
};

TEST_F(ProfileTypes, StoredNamesGiveWayToTheResources) {
  platform::addTexts(R"([resource]
    Z2D_TYPKUNST_1 = "A name of more than twenty characters"
    Z2D_TYPKUNST_2 = "never asked for")");
  // A has a stored name and a resource, so the resource wins, cut to 20 characters. B has no
  // stored name, and its resource stays unused. C has no resource and keeps its stored name
  // without the leading blanks.
  givenRecordFile("TYPKUNST.INT", {type(u"A", u"old"), type(u"B", u""), type(u"C", u"  stored")});
  press("down down home f10");
  choose(u"", 3, u"k");
  EXPECT_THAT(highlights(),
              ElementsAre("A A name of more than", "B", "C stored", "A A name of more than"));
  EXPECT_THAT(lastScreen(), HasSubstr("Profiltypen Kunststoff"));
  EXPECT_THAT(args, ElementsAre(cell(u"A"), cell(u"A name of more than")));
  EXPECT_EQ(key, u"F10");
  EXPECT_TRUE(hasListAt(10, 3));
}

TEST_F(ProfileTypes, TheListOpensOnTheCallersNumber) {
  givenTypes(45);
  // A page has 15 rows. 2.5 rounds up to 3, but 15.6, which would round to the first row of page
  // two, opens on T01, as do numbers below 1 or beyond the limit's page.
  for (const auto& [start, code] : {std::pair{u"17", u"T17"},
                                    {u"45", u"T45"},
                                    {u"46", u"T01"},
                                    {u"2.5", u"T03"},
                                    {u"15.6", u"T01"},
                                    {u"0.4", u"T01"},
                                    {u"1E30", u"T01"}}) {
    press("enter");
    choose(start, 45);
    EXPECT_EQ(args(0), cell(code)) << platform::toUtf8(start);
  }
}

TEST_F(ProfileTypes, TheLimitBoundsTheCursorOnlyAfterAPageTurn) {
  givenTypes(25);
  // The list opens on T16. "end" goes to the last row of that page, number 30, which is blank;
  // "pgdn" is refused with a beep. After "pgup" to T01 and a second, refused "pgup", "pgdn"
  // returns to T16, and now "end" stops at T18, the limit.
  press("end pgdn pgup pgup pgdn end esc");
  choose(u"16", 18);
  EXPECT_THAT(highlights(), ElementsAre("T16", "", "", "T01", "T01", "T16", "T18"));
  EXPECT_THAT(lastScreen(), Not(HasSubstr("T19")));
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(args, ElementsAre(u"", u""));
  EXPECT_EQ(key, u"ESC");
}

TEST_F(ProfileTypes, WithoutALimitThereAreFiveFullPages) {
  givenTypes(80);
  // Number 46 opens page four. The first "pgdn" reaches T61, the second is refused with a beep,
  // and "end" stops at T75, so T76 to T80 cannot be reached.
  press("pgdn pgdn end enter");
  choose(u"46", 0);
  EXPECT_EQ(args(0), cell(u"T75"));
  EXPECT_EQ(beeps(), 1);
}

TEST_F(ProfileTypes, TheListRunsOnAfterTheNoDataNotice) {
  givenTypes(1);
  // The first enter answers the notice, the second is refused on the blank row, and esc leaves.
  press("enter enter esc");
  choose(u"", 0, u"HK");
  EXPECT_THAT(screens().front(), HasSubstr(kNoData));
  EXPECT_THAT(args, ElementsAre(u"", u""));

  givenFile("TYPHOLZ.INT", "");
  press("enter f10 enter esc");
  choose(u"", 0);
  EXPECT_THAT(screens().front(), HasSubstr(kNoData));
  // The beeps add up over the whole test: one from the first list and two from this one, for f10
  // and enter.
  EXPECT_EQ(std::tuple(args(0), key, beeps()), std::tuple(u"", u"ESC", 3));
}

TEST_F(ProfileTypes, EnterAndF10ChooseNothingOnARowWithoutAType) {
  std::vector<B_String> withGap = typeRecords(3);
  withGap[1] = B_Repeat(43, 0);  // never written
  const struct {
    std::vector<B_String> records;
    const char* keys;
    std::vector<std::string> cursor;  // the highlighted row before each key
    const char16_t* chosen;
    int refusals;
  } kCases[] = {
      {typeRecords(5),
       "pgdn enter f10 pgup down enter",
       {"T01", "", "", "", "T01", "T02"},
       u"T02",
       2},
      {typeRecords(5), "end f10 enter up home enter", {"T01", "", "", "", "", "T01"}, u"T01", 2},
      {withGap, "down enter down f10", {"T01", "", "", "T03"}, u"T03", 1},
  };
  for (const auto& expected : kCases) {
    givenRecordFile("TYPHOLZ.INT", expected.records);
    press(expected.keys);
    // beeps() keeps counting from one case to the next, so each case compares against its own
    // start.
    const int beepsBefore = beeps();
    choose(u"", 0);
    EXPECT_EQ(highlights(), expected.cursor) << expected.keys;
    EXPECT_THAT(args, ElementsAre(cell(expected.chosen), cell(u"")));
    EXPECT_EQ(beeps() - beepsBefore, expected.refusals);
  }

  // Types beyond the limit are not read; the page that the list opens on still offers their rows.
  givenTypes(25);
  // Number 20 is above the limit of 18 but on the page of 16 to 30, so the list opens there. Enter
  // is refused on 20 and 19 and accepted on 18.
  press("enter up enter up enter");
  const int beepsBefore = beeps();
  choose(u"20", 18);
  EXPECT_THAT(highlights(), ElementsAre("", "", "", "", "T18"));
  EXPECT_EQ(std::tuple(args(0), key, beeps() - beepsBefore), std::tuple(cell(u"T18"), u"ENTER", 2));
}

TEST_F(ProfileTypes, GoingBeyondTheTableIsReportedAndTakesTheDialogDown) {
  givenTypes(90);
  press("pgdn enter");
  choose(u"90", 100);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 403060000, 80050}));

  // With 91 types the error comes although the start is 1 and the limit 10, so the size of the
  // file alone is enough to cause it.
  givenTypes(91);
  press("enter");
  choose(u"1", 10);
  EXPECT_THAT(errorsShown(), ElementsAre(testing::Field(&ShownError::number, 9)));
  EXPECT_EQ(layer().dialogCount(), 0);
  EXPECT_THAT(args, ElementsAre(u"1", u"name"));
  EXPECT_EQ(key, u"key");
}

using TableCheck = LibraryTest;

TEST_F(TableCheck, WantsAFollowingRecordOfTheSameKindAndCode) {
  const auto check = [&](const B_String& code) { return F_prf_vgtabelle(pathOf("STD.XH0"), code); };
  // No table has been written yet, and the status of the failed open comes back instead of 0 or
  // -1.
  EXPECT_EQ(check(u"A"), 12);
  // ELEVENCHARS has only a record numbered 2, which is enough for a 0. MAIN is followed by another
  // code, and OTHERKIND by the same code under kind 158, so both give -1.
  givenProfiles("STD.XH0", {{157, u"ELEVENCHARS", u"", 2},
                            {157, u"MAIN"},
                            {157, u"OTHERKIND"},
                            {158, u"OTHERKIND", u"", 1}});
  // Leading blanks are dropped and the code is cut to 11 characters before the search.
  EXPECT_EQ(check(u"  ELEVENCHARS and more"), 0);
  EXPECT_EQ(check(u"MAIN"), -1);
  EXPECT_EQ(check(u"OTHERKIND"), -1);
  planFault({.among = Call::keyedFile, .nth = 2});
  EXPECT_EQ(check(u"ELEVENCHARS"), -1);
}

}  // namespace
}  // namespace z6hi
