/*
 * Checks three list dialogs: P_higlas02 with its glass lists, P_hiausf02 with numbered parts from
 * STD.XH0, and P_hiwiener with glazing bars from SPRIMGLS.DAT. A test writes the file it needs,
 * queues the keys with press() and then calls the list, which uses them up before it returns. The
 * highlighted rows, the beeps and the last screen show how the keys were handled, and the
 * arguments show what was chosen.
 */
#include "Z6Hi/construction/HIAUSF02.h"
#include "Z6Hi/construction/HIGLAS02.h"
#include "Z6Hi/construction/HIWIENER.h"
#include "platform/runtime/random_files.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class GlassKinds : public LibraryTest {
 protected:
  // args(0) carries the list's number in; the code and text chosen come back in args(1) and
  // args(2). args is not reset, so each choice has to overwrite the one before.
  void choose(const B_String& list) {
    args(0) = list;
    P_higlas02(5, 10, args, key);
  }

  B_Array<B_String> args = B_Array<B_String>::from(0, {u"", u"code", u"text"});
  B_String key = u"key";
};

TEST_F(GlassKinds, EachListHasItsTitleAndItsRows) {
  struct Case {
    B_String list;
    std::string title;
    std::string firstRow;
    B_String lastCode;
    std::string lastText;
  };
  // Codes are compared with their blanks, as in " 4". Lists 4 and 9 highlight the text alone,
  // although they hand back such a code too.
  const std::vector<Case> cases = {
      {u"", "Glasarten", "S Schallschutzglas", u"*", "Alle Glasarten"},
      {u"1", "im Flügel", "S Schallschutzglas", u"K", "Kein Glas, bauseits verglast"},
      {u"2", "festvergl.", "S Schallschutzglas", u"E", "Einfachglas"},
      {u"3.4", "Art der Füllung", "F Füllungsplatte", u"S", "Sandwichpaneel"},
      {u"4", "Scheibenaufbau", "Einfachscheibe", u" 4", "Verbundfenster"},
      {u"4.5", "Glaslieferung", "W Werk", u" ", "keine Angabe"},
      {u"6", "Verglasungsart", "T Trockenverglasung", u"K", "Geklebte Verglasung"},
      {u"7", "Randverbund", "A Aluminium", u"K", "Kunststoff, warme Kante"},
      {u"8", "Lage des Ornaments", "A Außenscheibe", u"I", "Innenscheibe"},
      {u"9", "Glasmaß", "Falzmaß abzüglich Luft", u" 6", "Vom Glaslieferanten am Bau aufgemessen"},
      {u"9.6", "Glasgewicht", "1 Nach Scheibendicke", u"2", "Nach Glasstammdaten"}};
  for (const Case& c : cases) {
    // The answer has to be the last row, so PgUp must not move away from it in these short lists.
    press("end pgup f10");
    choose(c.list);
    EXPECT_THAT(lastScreen(), HasSubstr(c.title));
    EXPECT_EQ(highlights().front(), c.firstRow);
    EXPECT_THAT(args, ElementsAre(c.list, c.lastCode, cell(fromUtf8(c.lastText))));
    // F10 leaves key empty here, whereas the roller shutter lists answer "F10".
    EXPECT_EQ(key, u"");
  }
  // The position is passed as 5, 10 and found at 10, 5.
  EXPECT_TRUE(hasListAt(10, 5));
}

TEST_F(GlassKinds, AnUnknownListCanOnlyBeCancelled) {
  for (const B_String list : {u"11", u"-1"}) {
    // Enter and F10 must leave the dialog open, or the answer would not be AF4. The code is
    // cleared, but the text keeps its old value.
    press("enter f10 alt+f4");
    choose(list);
    EXPECT_THAT(args, ElementsAre(list, u"", u"text"));
    EXPECT_EQ(key, u"AF4");
  }
}

class NumberedParts : public LibraryTest {
 protected:
  // \1 is a single character with the code 1, so neither DICHTUNGEN nor DICHTUN matches this code.
  static ProfileRecord gasket(short number, const B_String& text) {
    return {153, u"DICHTUNG\1", text, number};
  }

  void choose(const B_String& group = u"D") { P_hiausf02(3, 10, {}, group, key, number, text); }
  std::vector<B_String> answer() const { return {key, number, text}; }

  B_String key = u"key";
  B_String number = u"number";
  B_String text = u"text";
};

TEST_F(NumberedParts, PagesByFifteenAndBeepsAtTheEnds) {
  // Number 21 belongs to another code; if it were read as a gasket, End would stop at 21 instead
  // of 20.
  std::vector<ProfileRecord> records = {{153, u"DICHTUNGEN", u"other code", 21}};
  for (short i = 1; i <= 20; ++i) records.push_back(gasket(i, numbered(u"D", i)));
  records.back().data = B_Space(100);
  givenProfiles("STD.XH0", records);
  // PgUp on the first page and the second PgDn on the last one give the two beeps. Rows 1 to 15
  // fill page one, so the first PgDn lands on 16 and End on 20.
  press("down pgup pgdn end pgdn enter");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("1 D01", "2 D02", "1 D01", "16 D16", "20 D20", "20 D20"));
  // D06 would still be visible if the five rows of the last page left the old ones below them.
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Ausführung-Dichtungen"), Not(HasSubstr("D06"))));
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(answer(), ElementsAre(u"ENTER", cell(u"20"), cell(u"D20")));
  EXPECT_TRUE(hasListAt(10, 3));
}

TEST_F(NumberedParts, RowsBehindGapsAndBlankEntriesCanBeReached) {
  givenProfiles("STD.XH0", {gasket(1, u"one"), gasket(2, u""), gasket(4, u"four")});
  // Row 2 has a record without text and shows nothing, row 3 has no record and shows its bare
  // number. The fourth Down wraps from 4 to 1.
  press("down down down down esc");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("1 one", "", "3", "4 four", "1 one"));
  EXPECT_THAT(lastScreen(), Not(HasSubstr("▼")));
  EXPECT_THAT(answer(), ElementsAre(u"ESC", u"", u""));
}

TEST_F(NumberedParts, EachLetterHasItsOwnKindAndCode) {
  // The kind number has to fit along with the code: V reads kind 155 and A reads 158.
  givenProfiles("STD.XH0", {{155, u"VERSIEGEL\1", u"sealing", 1}, {158, u"ALUTEIL\1", u"part", 1}});
  for (const auto& [group, expected] : {std::pair{u"V", u"sealing"}, {u"A", u"part"}}) {
    press("f10");
    choose(group);
    EXPECT_EQ(text, cell(expected));
  }
}

TEST_F(NumberedParts, NothingToListGivesOneNoticeAndLeavesTheArguments) {
  // The arguments are not reset between calls, so a write by any of them would show up here.
  const auto expectNotice = [&](const B_String& group) {
    press("enter");
    choose(group);
    EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
    EXPECT_EQ(layer().dialogCount(), 0);
    EXPECT_THAT(answer(), ElementsAre(u"key", u"number", u"text"));
  };
  expectNotice(u"D");
  // Each record misses by one detail: a shortened code for D, number 0 for V, and kind 157 instead
  // of 158 for A. The lower-case "d" is no group at all.
  givenProfiles("STD.XH0", {{153, u"DICHTUN", u"other code", 3},
                            {155, u"VERSIEGEL\1", u"no entry", 0},
                            {157, u"ALUTEIL\1", u"other kind", 1}});
  for (const B_String group : {u"D", u"V", u"A", u"d"}) expectNotice(group);

  // Twenty records without any text count as nothing to list.
  std::vector<ProfileRecord> untitled;
  for (short i = 1; i <= 20; ++i) untitled.push_back(gasket(i, u""));
  givenProfiles("STD.XH0", untitled);
  expectNotice(u"D");

  givenProfiles("STD.XH0", {gasket(1, u"one")});
  // A failure at the third file call ends in the same notice as an empty list, not in an error.
  planFault({.among = Call::keyedFile, .nth = 3});
  expectNotice(u"D");
}

TEST_F(NumberedParts, EnterOnAPageWithoutANumberedRowChoosesNothing) {
  const struct {
    int firstWithText;
    int lastWithText;
    const char* keys;
    std::vector<B_String> answer;
  } cases[] = {
      {16, 20, "enter f10 pgdn enter", {u"ENTER", cell(u"16"), cell(u"D16")}},
      {1, 15, "pgdn enter esc", {u"ESC", u"", u""}},
  };
  // In the first case rows 1 to 15 are blank, so Enter and F10 only beep until PgDn reaches 16. In
  // the second the blank page is 16 to 20, where Enter beeps once. Together that makes the three
  // beeps checked below.
  for (const auto& [first, last, keys, expected] : cases) {
    std::vector<ProfileRecord> records;
    for (short i = 1; i <= 20; ++i) {
      records.push_back(gasket(i, i >= first && i <= last ? numbered(u"D", i) : u""));
    }
    givenProfiles("STD.XH0", records);
    press(keys);
    choose();
    EXPECT_THAT(answer(), ElementsAre(expected[0], expected[1], expected[2])) << keys;
  }
  EXPECT_EQ(beeps(), 3);
}

TEST_F(NumberedParts, ADamagedFileIsReported) {
  // The file exists but has the wrong format, which is shown as error 130 and not as the no-data
  // notice.
  givenFile("STD.XH0", "no keyed file");
  press("enter");
  choose();
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{130, 402001010, 10001, 288}));
  EXPECT_EQ(key, u"key");
}

class GlazingBars : public LibraryTest {
 protected:
  // B001 with number 0, B002 with -1, ...
  void givenBars(int count) {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) {
      const auto number = static_cast<short>(1 - i);
      // The name starts at character 1 and the number is stored as the raw bytes of a short at
      // character 21. Bar 16 gets 1 - 16 = -15 and shows as "16 B016 -15".
      records.push_back(
          makeRecord(39, {{1, numbered(u"B", i, 3)}, {21, textOf(bufferOf(number))}}));
    }
    givenRecordFile("SPRIMGLS.DAT", records);
  }

  // The position is 10, 3 here, the reverse of the order P_hiausf02 takes; both lists are expected
  // at hasListAt(10, 3).
  void choose() { P_hiwiener(10, 3, key, slot); }

  B_String key = u"key";
  B_String slot = u"slot";
};

TEST_F(GlazingBars, EmptySlotsCanBeChosenButNotWithF10) {
  givenBars(2);
  // Two bars are on file, so the second Down reaches the empty slot 3. PgUp and F10 leave the
  // highlight there, and Enter answers with the slot's number.
  press("down down pgup f10 enter");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("1 B001", "2 B002 -1", "3", "3", "3"));
  EXPECT_TRUE(hasListAt(10, 3));
  EXPECT_EQ(slot, u"3");
  EXPECT_EQ(key, u"ENTER");
}

TEST_F(GlazingBars, ANumberShowsWithItsSignAndZeroAsABlank) {
  // Both ends of the range of a short are included; -32768 has no positive counterpart in a short.
  const short numbers[] = {25, -25, 0, 1, -1, 32767, -32768};
  std::vector<B_String> records;
  for (const short number : numbers) {
    records.push_back(makeRecord(39, {{1, u"BAR"}, {21, textOf(bufferOf(number))}}));
  }
  givenRecordFile("SPRIMGLS.DAT", records);
  press("down down down down down down esc");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("1 BAR 25", "2 BAR -25", "3 BAR", "4 BAR 1", "5 BAR -1",
                                        "6 BAR 32767", "7 BAR -32768"));
}

TEST_F(GlazingBars, ALongFileShowsItsFirst99AndTheHostKeepsFileNumber1) {
  givenBars(120);
  // The host occupies file number 1 with a new, empty file. A length of 0 afterwards shows that
  // the number still belongs to HOST.DAT and not to the file of bars.
  B_open(u"RANDOM", 1, pathOf("HOST.DAT"), 10);
  // Six PgDn go from row 1 by steps of 15 to row 91, and End stops at 99 although 120 bars exist.
  // PgDn on that last page does not beep, unlike in the numbered parts list.
  press("down pgdn pgdn pgdn pgdn pgdn pgdn end pgdn esc");
  choose();
  EXPECT_EQ(highlights()[2], "16 B016 -15");
  EXPECT_EQ(highlights().back(), "99 B099 -98");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("B090")));
  EXPECT_EQ(slot, u"slot");
  EXPECT_EQ(key, u"ESC");
  EXPECT_EQ(beeps(), 0);
  EXPECT_EQ(B_lof(1), 0);
  B_close(1);
}

TEST_F(GlazingBars, AMissingFileShowsNothingAndAFailedReadEscapesWithTheFileClosed) {
  choose();
  EXPECT_EQ(layer().dialogCount(), 0);

  givenBars(2);
  // The fourth file call fails, and the error must reach the caller before key is written.
  planFault({.among = Call::plainFile, .nth = 4});
  expectEscaping(57, 403086000, [&] { choose(); });
  EXPECT_EQ(B_erl(), 42100);
  EXPECT_EQ(B_get_errorline(), 42100);
  EXPECT_EQ(key, u"key");
}

}  // namespace
}  // namespace z6hi
