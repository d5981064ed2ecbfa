/*
 * Plays scripted keys to the file chooser and compares the choice it returns, the key it reports
 * and what it showed. Each test creates its files and then calls choose; highlights and screens
 * hold one entry for each key, as things stood before it was played. A list of ticks is a count of
 * four places, a bar and the names with a bar behind each; a star in place of the count means all
 * files.
 */
#include "Z6Hi/system/HIDIR01.h"
#include "platform/widgets/notices.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using testing::ContainsRegex;

// Defaults for a plain call. Tests name only what differs, and designated initializers must keep
// the order of these members.
struct Arguments {
  std::string mask = "*.DAT";
  short nameWidth = 12;
  short nameStart = 0;
  short nameRest = 0;
  short chunkSize = 0;
  short ticks = 0;
  short tickAll = 0;
  B_String choice = u"before";
  short information = 0;
  short displayOnly = 0;
  // A pointer to the function, so that choose can also drive the record manager's list, which
  // takes the same arguments.
  decltype(&P_hidir01_diranzeige) screen = P_hidir01_diranzeige;
};

class FileChooser : public LibraryTest {
 protected:
  // F01.DAT, F02.DAT, ...
  void givenFiles(int count) const {
    // Files of an earlier call stay, so a test can only let the listing grow.
    for (int i = 1; i <= count; ++i) {
      givenFile(platform::toUtf8(numbered(u"F", i)) + ".DAT", "");
    }
  }

  static B_String namesOf(int first, int last) {
    B_String names;
    for (int i = first; i <= last; ++i) names += numbered(u"F", i) + u".DAT|";
    return names;
  }

  // The arguments are taken by value: the screen writes its result into this copy, and a test can
  // use the same constant arguments again.
  B_String choose(const std::string& keys, Arguments with = {}) {
    P_statuszeile({}, {});
    press(keys);
    B_String mask = pathOf("") + fromUtf8(with.mask);
    B_String title = u"Dateien";
    short column = 5;
    // Set anew for each call, so a test can tell whether the screen has replaced it.
    key = u"before";
    with.screen(mask, title, with.nameWidth, with.nameStart, with.nameRest, 3, column,
                with.chunkSize, with.ticks, with.tickAll, key, with.choice, with.information,
                with.displayOnly, true);
    return with.choice;
  }

  B_String key;
};

TEST_F(FileChooser, PagesByFifteenAndBeepsAtTheEnds) {
  givenFiles(15);
  EXPECT_EQ(choose("end pgdn enter"), u"F15.DAT");
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Seite 1-1"), Not(HasSubstr("▼"))));

  givenFiles(16);
  // One file more than a page holds. The beeps come from pgup on the first page and down on the
  // last row; f7 and space do nothing here, as ticks are off.
  EXPECT_EQ(choose("down pgup pgdn down pgup f7 space f10"), u"F01.DAT");
  EXPECT_THAT(highlights(), ElementsAre("F01.DAT", "F02.DAT", "F02.DAT", "F16.DAT", "F16.DAT",
                                        "F01.DAT", "F01.DAT", "F01.DAT"));
  EXPECT_THAT(screens()[3], AllOf(HasSubstr("Seite 2-2"), Not(HasSubstr("F02"))));
  EXPECT_EQ(key, u"F10");
  EXPECT_EQ(beeps(), 2);
}

TEST_F(FileChooser, OnlyFilesThatMatchAreListedWhateverTheirCase) {
  // The last two must not be listed: one has the separator of the lists in its name, the other
  // makes D.DAT a directory.
  for (const char* name : {"ab.dat", "ABAB.DAT", "AB.DATA", "öl.dat", "AB", "A|B.DAT", "D.DAT/X"}) {
    givenFile(name, "");
  }
  // Two steps down show three rows; where only two files match, the third is the first again. In
  // the second mask ö counts as one character, and in the fourth AB matches though it has no dot.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"*ab.dat ", {"ABAB.DAT", "ab.dat", "ABAB.DAT"}},
      {"??.DAT", {"ab.dat", "öl.dat", "ab.dat"}},
      {"ÖL.*", {"öl.dat", "öl.dat", "öl.dat"}},
      {"A?.*", {"AB", "AB.DATA", "ab.dat"}},
      {"*.?A*T", {"ABAB.DAT", "ab.dat", "öl.dat"}}};
  for (const auto& [mask, rows] : cases) {
    choose("down down esc", {.mask = mask});
    EXPECT_EQ(highlights(), rows) << mask;
  }
}

TEST_F(FileChooser, NoFileCancelAndDisplayOnlyChooseNothing) {
  EXPECT_EQ(choose("enter", {.mask = "MISSING/*", .ticks = 1}), u"");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  EXPECT_EQ(key, u"");

  givenFiles(2);
  EXPECT_EQ(choose("space alt+f10", {.ticks = 1}), u"");
  EXPECT_EQ(key, u"AF10");
  // Enter chooses nothing in a list that is only displayed; it stays open until f10, which is the
  // key reported.
  EXPECT_EQ(choose("enter down f10", {.displayOnly = 1}), u"");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("Enter")));
  EXPECT_EQ(key, u"F10");
}

TEST_F(FileChooser, NamesAreCutSortedAndReturnedAsTheCellShowsThem) {
  givenFile("A2XY.B.DAT", "");
  givenFile("B1XY", "");
  // A2XY.B.DAT ends at its first dot as A2XY, starts at the second character as 2XY and loses one
  // at the end: 2X. B1XY becomes 1X and moves to the front, so sorting goes by the cut names.
  EXPECT_EQ(choose("down enter", {.mask = "*", .nameWidth = 8, .nameStart = 2, .nameRest = 1}),
            u"2X");
  EXPECT_THAT(highlights(), ElementsAre("1X", "2X"));
  EXPECT_EQ(choose("down enter", {.mask = "*", .nameWidth = 100}), u"B1XY");
  EXPECT_THAT(highlights(), ElementsAre("A2XY", "B1XY"));
  EXPECT_EQ(choose("enter", {.nameWidth = 9}), u"A2XY.B.DA");
  // Cutting more characters than the name has leaves an empty name, not an error.
  EXPECT_EQ(choose("enter", {.nameWidth = 8, .nameRest = 9}), u"");
}

TEST_F(FileChooser, UmlautsSortAsInEveryOtherList) {
  for (const char* name : {"Ü.DAT", "Ö.DAT", "ÄB.DAT", "Ä.DAT", "Z.DAT"}) givenFile(name, "");
  choose("down down down down esc", {.nameWidth = 8});
  EXPECT_THAT(highlights(), ElementsAre("Z", "Ä", "ÄB", "Ö", "Ü"));
}

TEST_F(FileChooser, EveryRowShowsTheTitleAndInformationOfItsOwnFile) {
  givenRecordFile("def01.int", {makeRecord(131, {{26, u"Kiefer"}})});
  EXPECT_EQ(choose("enter", {.mask = "def??.int", .nameWidth = 2, .information = 1}), u"01");
  EXPECT_THAT(highlights()[0], ContainsRegex("^01 Kiefer +262 "));

  givenFile("BARSUB01", "Skonto");
  EXPECT_EQ(choose("enter", {.mask = "BARSUB??"}), u"BARSUB01");
  EXPECT_THAT(highlights()[0], HasSubstr("Skonto"));

  // Ten characters of name and two bytes of number fill the two parts of the key, 1-10 and 11-12;
  // the date follows at 13.
  const B_String start = u"XXBRIEFTX0" + B_mkiS(1) + u"01.02.2024";
  givenKeyedFile("BRIEF.TTX", {"1-10, 11-12 number"},
                 {makeRecord(131, {{1, start}, {73, u"Gruss"}})});
  choose("esc", {.mask = "*.TTX", .nameWidth = 8, .information = 2});
  EXPECT_THAT(highlights()[0], ContainsRegex("^BRIEF Gruss 01.02.2024 +[0-9]+\\.[0-9]+\\."));
}

TEST_F(FileChooser, EveryFileIsReachedWhateverTheChunks) {
  // 16 files leave one for the second chunk of 15, 30 fill whole chunks exactly and 31 put one
  // behind them.
  for (const int count : {16, 30, 31, 45}) {
    givenFiles(count);
    const B_String last = numbered(u"F", count) + u".DAT";
    for (const short size : {15, 30}) {
      EXPECT_EQ(choose("pgdn pgdn pgdn end enter", {.chunkSize = size}), last);
      EXPECT_EQ(choose("pgdn pgdn pgup pgup pgdn enter", {.chunkSize = size}), u"F16.DAT");
      // Page numbers appear only when one chunk holds all files: with size 30 for 16 and 30 files,
      // but not for 31 or 45.
      EXPECT_EQ(lastScreen().find("Seite") != std::string::npos, count <= size);
      EXPECT_THAT(lastScreen(), HasSubstr("▼"));
    }
  }
}

TEST_F(FileChooser, OnlyFilesWithACompanionCountAcrossChunks) {
  givenFiles(40);
  for (int i = 2; i <= 34; i += 2) givenFile(platform::toUtf8(numbered(u"E/xf", i)) + ".idx", "");
  // The parts are the mask, the ending of the companion and the start of its path: F02.DAT counts
  // because E/xf02.idx exists, whatever the case.
  const std::string mask = "*.DAT|[.I?X ]|" + fileNamed("E/X").native();
  EXPECT_EQ(choose("end pgdn end pgup enter", {.mask = mask, .nameWidth = 8, .chunkSize = 15}),
            u"F02");
  // A chunk is filled with files that count, not with files looked at: the first 15 are F02 to
  // F30, which leaves F32 and F34 for the second.
  EXPECT_THAT(highlights(), ElementsAre("F02", "F30", "F32", "F34", "F02"));
}

TEST_F(FileChooser, TicksAreTakenOverShownAndToggledByTheStoredName) {
  givenFiles(17);
  const Arguments with{.nameWidth = 100, .ticks = 1, .choice = u"   2|F02.DAT|F16.DAT|"};
  // Space ticks F01, then unticks F02. A removed name leaves the list and a new one goes to its
  // end, so F16 stands before F01.
  EXPECT_EQ(choose("space down space pgdn enter", with), u"   2|F16.DAT|F01.DAT|");
  EXPECT_THAT(highlights(), ElementsAre("F01", "X F01", "X F02", "F02", "X F16"));
  EXPECT_THAT(screens()[1], ContainsRegex("Seite 1-2 .*:   3/  17"));
  // Clicking F7= ticks all and moves the highlight from F02 back to F01, so space takes F01 out
  // and 16 names remain.
  EXPECT_EQ(choose("down click:F7= space enter", with), u"  16|" + namesOf(2, 17));
  EXPECT_EQ(choose("down click:F8= space enter", with), u"   1|F01.DAT|");
}

TEST_F(FileChooser, FilesThatShareACutNameShareTheTick) {
  givenFiles(1);
  givenFile("F01.BAK", "");
  const Arguments with{.mask = "F01.*", .nameWidth = 8, .ticks = 1};
  // Both files are cut to F01, so one space clears both rows, and the next call counts them as one
  // tick.
  EXPECT_EQ(choose("f7 space enter", with), u"   0|");
  EXPECT_THAT(screens()[1], ContainsRegex("X F01.*X F01"));
  EXPECT_THAT(lastScreen(), Not(HasSubstr("X F01")));
  EXPECT_EQ(choose("space enter", with), u"   1|F01|");
  EXPECT_THAT(lastScreen(), ContainsRegex("X F01.*X F01"));
}

TEST_F(FileChooser, TheStarMeansEveryFileOfTheWholeListing) {
  givenFiles(2);
  // An empty choice becomes the star only if all are to be ticked, while a given zero stays zero.
  // Two names that cover both files turn into the star; a list with GONE.DAT does not, though its
  // count is 2 as well.
  const std::tuple<B_String, short, B_String> cases[] = {
      {u"", 1, u"   *|"},
      {u"", 0, u"   0|"},
      {u"   0|", 1, u"   0|"},
      {u"   *|", 0, u"   *|"},
      {u"   2|F02.DAT|F01.DAT|", 0, u"   *|"},
      {u"   2|F01.DAT|GONE.DAT|", 1, u"   2|F01.DAT|GONE.DAT|"}};
  for (const auto& [given, tickAll, returned] : cases) {
    EXPECT_EQ(choose("enter", {.ticks = 1, .tickAll = tickAll, .choice = given}), returned);
  }

  givenFiles(40);
  const auto inChunks = [&](const std::string& keys, const B_String& given) {
    return choose(keys, {.chunkSize = 15, .ticks = 1, .choice = given});
  };
  EXPECT_EQ(inChunks("enter", u"   *|"), u"   0|");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("F7=")));
  // 15 ticks fill the first chunk, but the listing has 40 files, so the names stay and no star
  // appears.
  EXPECT_EQ(inChunks("enter", u"  15|" + namesOf(1, 15)), u"  15|" + namesOf(1, 15));
  EXPECT_EQ(inChunks("pgdn f7 enter", u""), u"   *|");
  // f7 reaches the chunks not yet shown; taking out F40 then turns the star into the 39 other
  // names.
  EXPECT_EQ(inChunks("f7 pgdn pgdn end space enter", u""), u"  39|" + namesOf(1, 39));
}

TEST_F(FileChooser, FilesBeyondTheRangeOfAShortAreReached) {
  constexpr int kFirstName = 100'000;
  // Beyond 32767, the largest short, and exactly 2185 pages of 15. The names start at 100001 so
  // that all have six digits and sort by number.
  constexpr int kFiles = 32'775;
  for (int i = 1; i <= kFiles; ++i) givenFile(std::to_string(kFirstName + i) + ".DAT", "");
  std::string keys;
  // Adds 2184 pgdn, one fewer than there are pages, which leads to the last page.
  for (int shown = 15; shown < kFiles; shown += 15) keys += "pgdn ";
  EXPECT_EQ(choose(keys + "end enter"), u"132775.DAT");
}

TEST_F(FileChooser, MoreTicksThanFourDigitsNeverReadAsFewOrNone) {
  B_Array<B_String> names(1, 10000);
  for (int i = 1; i <= 10000; ++i) names(i) = B_Str(i).trim();
  short marked = 0;
  B_String list = u"*";
  P_hidir01_wasistangext(1, 1, 10000, names, marked, 0, list);
  // The count has four places, so it stays at 9999 for 10000 ticks; cut to four digits it would
  // read as 1000 or 0000.
  EXPECT_EQ(list.leftB(9), u"9999|1|2|");
  P_hidir01_wasistangext(2, 1, 10000, names, marked, 0, list);
  EXPECT_EQ(marked, 10000);
}

TEST_F(FileChooser, TheRecordManagersListPagesAndStartsFromTheGivenTicks) {
  givenFiles(16);
  Arguments with{.chunkSize = 15, .screen = P_hidir01_Btranzeige};
  EXPECT_EQ(choose("pgdn pgdn enter", with), u"F16.DAT");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("Seite")));

  with.ticks = with.tickAll = 1;
  with.choice = u"   1|F02.DAT|";
  EXPECT_EQ(choose("space enter", with), u"   2|F02.DAT|F01.DAT|");
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr(":   2\n"), Not(HasSubstr("F7="))));
  // With 16 files and chunks of 15, asking for all ticks has no effect on an empty choice; only f7
  // gives the star.
  with.choice = u"";
  EXPECT_EQ(choose("enter", with), u"   0|");
  EXPECT_EQ(choose("f7 enter", with), u"   *|");

  for (const int failing : {1, 2}) {
    planFault({.among = Call::keyedFile, .nth = failing});
    EXPECT_EQ(choose("enter", with), u"");
    EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  }
  with.mask = "*.XYZ";
  choose("enter", with);
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
}

TEST_F(FileChooser, AnErrorIsShownAndLeavesKeyAndChoiceAsTheyStood) {
  givenFiles(16);
  planFault({.among = Call::plainFile});
  EXPECT_EQ(choose("enter"), u"before");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 38000030, 20010}));
  EXPECT_EQ(key, u"");

  // The second call on a plain file fails, after the tick was set; the tick must still be
  // returned.
  planFault({.among = Call::plainFile, .nth = 2});
  EXPECT_EQ(choose("space pgdn pgup enter", {.chunkSize = 15, .ticks = 1}), u"   1|F01.DAT|");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 38000030, 20010}));
  EXPECT_EQ(key, u"BILDZ");
}

}  // namespace
}  // namespace z6hi
