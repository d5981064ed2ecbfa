/*
 * Checks the list of short designations in a keyed profile file and the helpers it is built from.
 * Most tests write a file, queue the keys and then call the list, which takes its input from that
 * queue, so press must come before choose. The list hands the designation back through its value
 * argument and the kind through the first element of `kinds`; highlights and screens then show the
 * way the cursor took. The later tests call the reading condition, the start key, the title lookup
 * and the notices directly.
 */
#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/profiles/HIPRHOLZ.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using testing::Each;

constexpr char kFile[] = "G4.sh4";
constexpr char kNothingToList[] = "keine Kurzbezeichnungen";

// The array counts from 1 and holds each kind as a two-byte image. An empty vector gives an array
// without elements, which the modes that need no kinds accept.
B_Array<B_String> kindList(const std::vector<short>& kinds) {
  B_Array<B_String> images(1, static_cast<int>(kinds.size()));
  std::ranges::transform(kinds, images.begin(), B_mkiS);
  return images;
}

class ShortDesignations : public LibraryTest {
 protected:
  // `others` and K01, K02, ... of kind 20.
  void givenRun(int count, std::vector<ProfileRecord> others = {}) {
    // The numbered records go behind `others` whatever their kinds are: the file is read by key,
    // so the order of writing does not matter.
    for (int i = 1; i <= count; ++i) others.push_back({20, numbered(u"K", i)});
    givenProfiles(kFile, others);
  }

  // `value` is a copy that the list overwrites, so the caller's text stays as it was.
  // `kindNumbers` must not be empty because its first element is also passed on its own. `kinds`
  // is a member so that a test can see afterwards what the list wrote into it. The blank behind
  // the path must not keep the file from being found.
  B_String choose(short mode, const std::vector<short>& kindNumbers, B_String value = u"") {
    kinds = kindList(kindNumbers);
    P_hiprholz_listekurzbez(mode, pathOf(kFile) + u" ", B_mkiS(kindNumbers.front()), kinds, value,
                            0, 10, 5);
    return value;
  }

  // The rows of a list of one page, from the top until the cursor comes round.
  std::string rowsOf(short mode, const std::vector<short>& kindNumbers) {
    // Nine steps and the starting row make ten highlights, enough for a full page of ten rows. On
    // a shorter page the cursor wraps, so B, C, B, C ... is cut at the second B. The first row's
    // text must therefore be unique on the page.
    press("down down down down down down down down down esc");
    choose(mode, kindNumbers);
    std::string rows = highlights().front();
    for (std::size_t i = 1; i < highlights().size() && highlights()[i] != highlights()[0]; ++i) {
      rows += "," + highlights()[i];
    }
    return rows;
  }

  B_Array<B_String> kinds;
};

// Every range here begins on a record that is not listed.
TEST_F(ShortDesignations, EachModeListsItsOwnRecords) {
  // A fourth field of 1 marks a subrecord, which no mode lists. The number at the start of the
  // data serves modes 10, 13 and 14: '5' is stored as 53 and '4' as 52, so mode 10 shows "53 x"
  // for B. MARKED appears in mode 10 only.
  givenProfiles(kFile, {{5, u"LOW"},
                        {10, u"SUB", u"", 1},
                        {10, u"TEN"},
                        {20, u"A", u"", 1, B_mkiS(-3)},
                        {20, u"B", u"", 0, B_mkiS('5') + u"x"},
                        {20, u"C", u"", 0, B_mkiS('4')},
                        {20, u"MARKED", u"m", 0, B_mkiS(7), u"*"},
                        {25, u"D", u"", 1},
                        {25, u"E"},
                        {30, u"F"},
                        {40, u"G"}});
  struct Case {
    short mode;
    std::vector<short> kinds;
    std::string rows;
  };
  // Mode 2 takes just the kinds named, mode 3 the range from the first to the third, whatever the
  // second says. Negative modes take the kinds that are not named: -4 with 10, 20, 30 and 99
  // leaves E of kind 25 and G of kind 40. LOW of kind 5 stays out even there and in mode 0,
  // because both begin at kind 10.
  for (const auto& [mode, kindNumbers, rows] : std::vector<Case>{{0, {30}, "TEN,B,C,E,F,G"},
                                                                 {1, {20}, "B,C"},
                                                                 {2, {20, 30}, "B,C,F"},
                                                                 {2, {15, 30}, "F"},
                                                                 {3, {20, 99, 30}, "B,C,E,F"},
                                                                 {10, {20}, "7 m,52,53 x"},
                                                                 {13, {20}, "C"},
                                                                 {14, {20}, "B"},
                                                                 {-1, {10}, "B,C,E,F,G"},
                                                                 {-4, {10, 20, 30, 99}, "E,G"}}) {
    EXPECT_EQ(rowsOf(mode, kindNumbers), rows) << "mode " << mode;
  }
}

TEST_F(ShortDesignations, AChoiceReturnsDesignationAndKindAndACancelNothing) {
  givenProfiles(kFile, {{20, u"A"}, {30, u" B", u"Text"}});
  press("down f10");
  EXPECT_EQ(choose(3, {20, 25, 30}, u"ignored"), u"B");
  // The first kind was 20 on entry. A list over several kinds needs this way to tell the caller
  // which kind the chosen record has.
  EXPECT_EQ(kinds(1), B_mkiS(30));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Rahmen- und Flügelsysteme"), HasSubstr("Kurzbez.")));
  EXPECT_TRUE(hasListAt(10, 5));

  press("down esc");
  // Escape empties the value that was passed in but leaves the kinds alone.
  EXPECT_EQ(choose(2, {20, 30}, u"A"), u"");
  EXPECT_EQ(kinds(1), B_mkiS(20));
  EXPECT_THAT(lastScreen(), HasSubstr("Systeme"));
}

TEST_F(ShortDesignations, PagesFromTheTypedValueAndRefillsTheFirstPage) {
  givenRun(25, {{10, u"BEFORE"}, {30, u"AFTER"}});
  // The pages begin at K13 and K23; a third page does not exist, so the second pgdn leaves the
  // cursor on K24. Paging back gives K13 and K03. Only K01 and K02 lie before that, so the page is
  // filled up again from K01 to K10 instead of showing two rows.
  press("pgdn down pgdn pgup pgup pgup down pgup enter");
  EXPECT_EQ(choose(1, {20}, u"K13"), u"K01");
  EXPECT_THAT(highlights(),
              ElementsAre("K13", "K23", "K24", "K24", "K13", "K03", "K01", "K02", "K01"));
  // K16 stood in the fourth row of the page before. It would still be there if the short page did
  // not clear its unused rows.
  EXPECT_THAT(screens()[1], AllOf(Not(HasSubstr("K16")), Not(HasSubstr("AFTER"))));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("K10"), HasSubstr("Blendrahmensysteme")));
}

TEST_F(ShortDesignations, AFullLastPageKeepsTheCursorAndATypedValueBeyondTheFileStartsOver) {
  // SUB follows K10 within the kind but is not listable, so it must not count as a next page.
  givenRun(10, {{20, u"SUB", u"", 1}});
  press("down pgdn enter");
  EXPECT_EQ(choose(1, {20}, u"Z"), u"K02");
}

TEST_F(ShortDesignations, ATypedValueBehindTheKindStartsOverWhateverFollowsIt) {
  // The start key may meet the end of the file, a record of another kind, or a subrecord of the
  // same kind. In the third file "L" stops at SUB, whereas "Z" already stops at NEXT of kind 25.
  const std::vector<ProfileRecord> behind[] = {
      {}, {{30, u"AFTER"}}, {{20, u"SUB", u"", 1}, {25, u"NEXT"}, {30, u"AFTER"}}};
  for (const std::vector<ProfileRecord>& others : behind) {
    givenRun(3, others);
    for (const B_String typed : {u"Z", u"L"}) {
      press("down enter");
      EXPECT_EQ(choose(1, {20}, typed), u"K02") << others.size() << " records behind";
      EXPECT_THAT(screens(), Each(AllOf(HasSubstr("K03"), Not(HasSubstr("AFTER")))));
    }
  }
}

TEST_F(ShortDesignations, PagingBackStaysInTheRange) {
  // Mode 0 begins at kind 10. Twelve records of kind 5 are more than a page, so paging back
  // without a lower limit would find a full page of them.
  std::vector<ProfileRecord> low;
  for (int i = 1; i <= 12; ++i) low.push_back({5, numbered(u"L", i)});
  givenRun(3, low);
  press("pgup enter");
  EXPECT_EQ(choose(0, {20}), u"K01");
}

TEST_F(ShortDesignations, EqualTypesNeitherRepeatRowsNorStallThePaging) {
  std::vector<ProfileRecord> records;
  for (int i = 1; i <= 25; ++i) {
    // T01 and T02 have the number 255 and the other 23 records share 256. A page that continued by
    // the number alone would begin again at T03 or skip the rest; the trace shows pages at T01,
    // T11 and T21.
    records.push_back({20, numbered(u"K", i), numbered(u"T", i), 0, B_mkiS(i < 3 ? 255 : 256)});
  }
  givenProfiles(kFile, records);
  press("pgdn pgdn pgup pgup end enter");
  EXPECT_EQ(choose(10, {20}), u"256");
  EXPECT_THAT(highlights(),
              ElementsAre("255 T01", "256 T11", "256 T21", "256 T11", "255 T01", "256 T10"));
}

TEST_F(ShortDesignations, ALongRecordIsListedButDoesNotBeginTheList) {
  // The long record is passed over quietly as the first match but accepted behind one. In kind 20
  // it follows K01 and is listed; in kind 30 it is the only record, so the notice appears.
  givenRun(1, {{20, u"LONG", u"", 0, B_Space(1200)}, {30, u"LONG", u"", 0, B_Space(1200)}});
  EXPECT_EQ(rowsOf(1, {20}), "K01,LONG");
  press("enter");
  EXPECT_EQ(choose(1, {30}), u"");
  EXPECT_THAT(lastScreen(), HasSubstr(kNothingToList));
}

TEST_F(ShortDesignations, NoticesLeaveAnEmptyResult) {
  const auto noticeOf = [&](short mode) {
    press("enter");
    EXPECT_EQ(choose(mode, {15}, u"value"), u"");
    return lastScreen();
  };
  EXPECT_THAT(noticeOf(1), HasSubstr(kNothingToList));
  // Status 30 says that the file is not a keyed file. Unlike the missing file before it, this one
  // is reported with its status.
  givenFile(kFile, "no keyed file");
  EXPECT_THAT(noticeOf(1), HasSubstr("Status der Dateiverwaltung: 30"));
  givenRun(2);
  EXPECT_THAT(noticeOf(1), HasSubstr(kNothingToList));
  // Mode 5 is not among the modes the condition knows, so it finds nothing and the list ends with
  // the same notice.
  EXPECT_THAT(noticeOf(5), HasSubstr(kNothingToList));
}

TEST_F(ShortDesignations, AFailedReadNeverLooksLikeAChoice) {
  givenRun(25, {{20, u"K12", u"", 1}});
  // The reads with which the list begins have a second try.
  constexpr int kFirstPageRead = 5;
  // Each round lets one later file call fail, until a round ends without reaching its planned
  // fault. The keys would choose a row if a failed read went unnoticed, so an empty result shows
  // that the list gave up.
  int nth = kFirstPageRead;
  for (;; ++nth) {
    planFault({.among = Call::keyedFile, .nth = nth});
    press("pgdn pgup enter");
    const B_String result = choose(1, {20}, u"K");
    if (!platform::faultHappened()) break;
    EXPECT_EQ(result, u"") << "call " << nth;
    EXPECT_THAT(lastScreen(), HasSubstr(kNothingToList)) << "call " << nth;
  }
  // Guards the loop itself: it must have failed at least the calls 5 to 30 before a round came
  // through.
  EXPECT_GT(nth, 30);
}

TEST_F(ShortDesignations, PagingGoesOnWhenTheEdgeRecordIsGone) {
  givenRun(25);
  // The deletion goes through a second KeyedFile while the list has its own open. The list must
  // then go on from the key it kept, since the record belonging to it is no longer there.
  const auto deleteMeanwhile = [&](const B_String& code) {
    meanwhile([this, code] {
      KeyedFile file;
      file.open(pathOf(kFile));
      profilsatz record;
      B_String key = profilsatz::mainKey(20, code);
      // The delete acts on the current record, so the read by key has to come first.
      ASSERT_EQ(file.read(btr::kGetEqual, bufferOf(record), key), btr::kOk);
      ASSERT_EQ(file.read(btr::kDelete, bufferOf(record), key), btr::kOk);
    });
  };
  press("pgdn enter");
  deleteMeanwhile(u"K10");
  EXPECT_EQ(choose(1, {20}), u"K11");

  // The page begins at K15, which is then deleted. Paging back must still end directly before it:
  // K05 to K14, with K14 as the last row.
  press("pgup end enter");
  deleteMeanwhile(u"K15");
  EXPECT_EQ(choose(1, {20}, u"K15"), u"K14");
}

TEST_F(ShortDesignations, AKindListThatIsTooShortEscapesWithTheFileClosed) {
  givenRun(1);
  // Mode -2 compares with two kinds. The list has one, so access to the second raises error 9.
  expectEscaping(9, 403095020, [&] { choose(-2, {20}); });
}

TEST_F(ShortDesignations, TheConditionReadsOnAsFarAsItsModeAllows) {
  givenProfiles(kFile, {{10, u"A"},
                        {20, u"B", u"", 1},
                        {20, u"C", u"", 1},
                        {25, u"D", u"", 1},
                        {25, u"E"},
                        {30, u"F", u"", 1},
                        {40, u"G", u"", 1}});
  struct Case {
    B_String direction;
    short mode;
    std::vector<short> kinds;
    B_String from;
    B_String to;
    short found;
    short goOn;
  };
  // "A" reads forwards, "E" backwards and "W" not at all. `found` is -1 on a listable record;
  // `goOn` turns 0 once the record lies outside the kinds of the mode. Mode 0 from B passes C and
  // D and finds E (-1, -1). Mode 1 with kind 20 stops at D of kind 25 (0, 0). Mode 2 with 20 and
  // 30 stays on D, since 25 lies between them (0, -1).
  const std::vector<Case> cases = {
      {u"A", 0, {}, u"B", u"E", -1, -1},      {u"A", 0, {}, u"F", u"G", 0, -1},
      {u"E", 0, {}, u"D", u"A", -1, -1},      {u"W", 0, {}, u"B", u"B", 0, -1},
      {u"A", 1, {20}, u"B", u"D", 0, 0},      {u"A", 1, {25}, u"E", u"E", -1, -1},
      {u"A", 2, {20, 30}, u"B", u"G", 0, 0},  {u"A", 2, {20, 30}, u"D", u"D", 0, -1},
      {u"A", 2, {20, 256}, u"A", u"A", 0, 0}, {u"A", 3, {20, 0, 30}, u"B", u"B", 0, -1},
      {u"A", 10, {25}, u"B", u"B", 0, 0},     {u"A", 13, {25}, u"D", u"F", 0, 0},
      {u"A", -1, {20}, u"B", u"D", 0, -1},    {u"E", -2, {20, 25}, u"E", u"A", -1, -1},
      {u"A", 5, {}, u"B", u"B", 7, 7}};
  KeyedFile file;
  file.open(pathOf(kFile));
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases.data()));
    bufferhiprholz record;
    B_String key = B_Space(16);
    file.read(btr::kGetFirst, bufferOf(record), key);
    while (record.kurzbez.str().trim() != c.from) file.read(btr::kGetNext, bufferOf(record), key);
    // The condition writes 0 or -1, so a 7 that is still there shows that an unknown mode leaves
    // both flags alone.
    short found = 7;
    short goOn = 7;
    P_hiprholz_bedingung(c.direction, c.mode, record, file.positionBlock(), kindList(c.kinds), key,
                         0, found, goOn);
    // The kind takes the first two bytes of the key, so the code's letter is the third.
    EXPECT_EQ(key.midB(3, 1), c.to);
    EXPECT_EQ(std::pair(found, goOn), std::pair(c.found, c.goOn));
  }
}

TEST_F(ShortDesignations, StartKeysByMode) {
  const auto keyOf = [](short mode, const B_String& typed) {
    std::pair<short, B_String> key{7, u"unchanged"};
    P_hiprholz_initkey(mode, key.first, key.second, B_mkiS(20), typed);
    return key;
  };
  using testing::Pair;
  // The key has 16 bytes: kind 2, code 11, then the subnumber. The zero subnumber is written over
  // bytes 14 and 15, so of "FOURTEEN-CHARS" the "AR" is lost and the final "S" stays in byte 16.
  EXPECT_THAT(keyOf(1, u"FOURTEEN-CHARS"), Pair(0, B_mkiS(20) + u"FOURTEEN-CH" + B_mkiS(0) + u"S"));
  EXPECT_THAT(keyOf(13, u"AB"), Pair(0, profilsatz::mainKey(20, u"")));
  // Negative modes exclude kinds, so the given kind 20 cannot be their start; they begin at kind
  // 10.
  EXPECT_THAT(keyOf(-3, u"AB"), Pair(0, profilsatz::mainKey(10, u"")));
  EXPECT_THAT(keyOf(10, u"AB"), Pair(2, B_mkiS(20) + B_mkiS(0)));
  EXPECT_THAT(keyOf(-5, u"AB"), Pair(7, u"unchanged"));
}

TEST_F(ShortDesignations, EveryTitleNumberHasAText) {
  EXPECT_EQ(F_hiprholz_holeindexstatuszeile(4, B_mkiS(80)), 130);
  EXPECT_EQ(F_hiprholz_holeindexstatuszeile(106, u""), 506);
  EXPECT_EQ(F_hiprholz_holeindexstatuszeile(107, u""), 0);
  int titles = 0;
  for (short fileKind = 0; fileKind <= 6; ++fileKind) {
    for (short kind = 0; kind <= 401; ++kind) {
      const short number = F_hiprholz_holeindexstatuszeile(fileKind, B_mkiS(kind));
      // Zero means that this pair has no title. Only the other numbers must lead to a text.
      if (number == 0) continue;
      B_String title;
      P_hiprholz_hinweisorofilart(number, title);
      EXPECT_NE(title, u"") << number;
      // Titles of file kind 5 are checked for a text like the rest but left out of the count.
      titles += fileKind != 5;
    }
  }
  EXPECT_EQ(titles, 73);
}

TEST_F(ShortDesignations, NoticesJoinTheirLinesWithTheCallersValues) {
  platform::addTexts(R"([section]
    "STD150M3#4" = { width = 50, lines = ["one:", "two:"] }
    "STD150M3#5" = { width = 50, lines = ["five:"] }
    "STD150M3#6" = { width = 50, lines = ["six"] }
    "STD150M3#7" = { width = 50, lines = ["never shown"] })");
  // Three keys suffice for four calls: number 7 shows nothing and waits for nothing, although a
  // text for it exists.
  press("enter enter enter");
  // The values go behind lines that end in a colon. Number 4 has two, so the name (without its $)
  // follows the first and -3 the second. With one colon, -3 takes it and the name stands apart
  // with its $. Number 6 has none.
  for (short number = 4; number <= 7; ++number) P_hiprholz_hinweis2(number, -3, u"NAME$");
  EXPECT_THAT(screens(),
              ElementsAre(AllOf(HasSubstr("one:NAME"), Not(HasSubstr("$")), HasSubstr("two:-3")),
                          testing::ContainsRegex("five:-3.*NAME\\$"),
                          testing::ContainsRegex("NAME\\$.*six")));
}

TEST_F(ShortDesignations, ANoticeCanGoToEitherSideOfTheStatusLine) {
  platform::addTexts(R"(section."STD150M1#9" = { width = 50, lines = ["first", "second"] })");
  // Both calls write the first line of the text in the same screen row, on different sides; the
  // second line is not written.
  P_hiprholz_hinweis1(9, {}, 1);
  P_hiprholz_hinweis1(9, {}, 5);
  EXPECT_THAT(screenNow(), AllOf(testing::ContainsRegex("first +first"), Not(HasSubstr("second"))));
  // The right message is written first, so the check would fail if the left one cleared the whole
  // line.
  P_hiprholz_meldungstatuszeile(233, u"right");
  P_hiprholz_meldungstatuszeile(234, u"left.");
  EXPECT_THAT(screenNow(), testing::ContainsRegex("left\\. +right"));
}

}  // namespace
}  // namespace z6hi
