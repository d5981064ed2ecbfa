// The sash-system helps, and with them the pager that all paged helps share.
#include "Z6Hi/selection/HIPRFFLS.h"
#include "platform/records/record_manager.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

// The number that the errors of the wood help are expected under; the fourth value of a ShownError
// tells which call failed.
constexpr std::int32_t kWoodLine = 405004010;

// Keys are queued with press before choose or choosePvc runs, because the help reads them itself.
// It writes x, y and flag back, so they are members that a test can look at afterwards.
class SashHelp : public LibraryTest {
 protected:
  // The tests name these fields in designated initializers, so their order must stay as it is. ALT
  // is in none of the lists, so getting it back means that nothing was chosen.
  struct Arguments {
    B_String type{};
    B_String current = u"ALT";
    short rows = 3;
    short typed = 1;
    short flag = 0;
  };

  // The list stands at 100, 50: row 1 spans y 76 to 87, and with three rows the buttons y 109 to
  // 119.
  B_String choose(const Arguments& a) {
    x = 100;
    y = 50;
    flag = a.flag;
    return F_f1fs_holz(u"G1  ", a.type, a.current, x, y, a.rows, a.typed, flag);
  }

  B_String choosePvc(const B_String& material, const Arguments& a) {
    x = y = 50;
    flag = 0;
    return F_f1fs_kunst(u"G1", material, a.type, a.current, x, y, a.rows, a.typed, flag);
  }

  // S01, S02, ...
  void givenSystems(int count) {
    std::vector<ProfileRecord> records;
    for (int i = 1; i <= count; ++i) records.push_back({25, numbered(u"S", i)});
    givenProfiles("G14.SH4", records);
  }

  short x = 0;
  short y = 0;
  short flag = 0;
};

TEST_F(SashHelp, ShowsTitleAndRowsAndReturnsTheUntrimmedName) {
  givenProfiles("G14.SH4", {{25, u"DK", fromUtf8("Dreh-Kipp-Flügel")}, {30, u"ST", u"Stulp"}});
  press("down enter");
  EXPECT_EQ(choose({}), B_String(u"ST").padded(11));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Flügelsysteme Holz"), HasSubstr("Bezeichnung")));
  EXPECT_THAT(highlights(), ElementsAre("DK Dreh-Kipp-Flügel", "ST Stulp"));
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(screenNow(), "");
}

TEST_F(SashHelp, TheTypeSelectsIdentifiersAndTitle) {
  // SUB has a listed number, but the 1 in its fourth place keeps it out of the list.
  givenProfiles("G14.SH4", {{20, u"A20"},
                            {25, u"A25"},
                            {25, u"SUB", u"", 1},
                            {30, u"A30"},
                            {40, u"A40"},
                            {41, u"A41"},
                            {80, u"A80"},
                            {122, u"A122"}});
  const struct {
    B_String type;
    const char* title;
    std::vector<std::string> rows;
  } cases[] = {{u"B", "Blendrahmensysteme Holz", {"A20", "A20", "A20"}},
               {u"S", "Schiebesysteme Holz", {"A122", "A122", "A122"}},
               {u"V", "Flügelsysteme Holz", {"A25", "A30", "A41"}},
               {u"", "Flügelsysteme Holz", {"A25", "A30", "A25"}},
               {u"B ", "Flügelsysteme Holz", {"A25", "A30", "A25"}}};
  for (const auto& c : cases) {
    // Two steps down show how long the list is. One row wraps to itself and is seen three times,
    // two rows end at the first again, and type V reaches a third, A41, having passed over A40.
    press("down down esc");
    choose({.type = c.type, .rows = 9});
    EXPECT_EQ(highlights(), c.rows);
    EXPECT_THAT(lastScreen(), HasSubstr(c.title));
  }
}

TEST_F(SashHelp, KeysMoveWrapAndPage) {
  givenSystems(7);
  // Each key before f10 adds one highlight, even if it moves nothing, so the opening and 15 keys
  // give 16. Up on S01 wraps to S03 within the page. The last page holds S07 alone, so another
  // pgdn and up stay on it.
  press("up down end home left x pgup pgdn pgdn pgdn up pgup end pgup pgup f10");
  EXPECT_EQ(choose({}).trim(), u"S01");
  EXPECT_THAT(highlights(), ElementsAre("S01", "S03", "S01", "S03", "S01", "S01", "S01", "S01",
                                        "S04", "S07", "S07", "S07", "S04", "S06", "S01", "S01"));
  EXPECT_THAT(screens()[0], AllOf(HasSubstr("▼"), Not(HasSubstr("▲"))));
  EXPECT_THAT(screens()[8], AllOf(HasSubstr("▼"), HasSubstr("▲")));
  EXPECT_THAT(screens()[9], AllOf(Not(HasSubstr("▼")), HasSubstr("▲"), Not(HasSubstr("S05"))));
}

TEST_F(SashHelp, AListOfExactlyOnePageHasNoPagingButtons) {
  givenSystems(3);
  press("pgdn pgup enter");
  EXPECT_EQ(choose({}).trim(), u"S01");
  EXPECT_THAT(lastScreen(), AllOf(Not(HasSubstr("▼")), Not(HasSubstr("▲")), HasSubstr("Enter")));
}

TEST_F(SashHelp, APrefixEqualToACodeStartsBehindItAndPagingBackFillsFromTheBottom) {
  givenSystems(7);
  // The prefix is S02, so the list opens at S03. Only S01 and S02 lie before it, and paging back
  // puts them in rows 2 and 3; the click at y 80 meets the empty row 1 and leaves S02 highlighted.
  press("pgup up click:120,80 pgdn enter");
  EXPECT_EQ(choose({.current = u"S02xx", .typed = 4}).trim(), u"S03");
  EXPECT_THAT(highlights(), ElementsAre("S03", "S01", "S02", "S02", "S03"));
}

TEST_F(SashHelp, PageUpBeforeTheFirstRecordKeepsThePage) {
  // Nothing, a record of another number, or one hidden by its 1: none of these gives pgup a row to
  // show.
  const std::vector<ProfileRecord> before[] = {{}, {{20, u"OTHER"}}, {{25, u"A", u"", 1}}};
  for (std::vector<ProfileRecord> records : before) {
    records.insert(records.end(), {{25, u"B1"}, {25, u"B2"}});
    givenProfiles("G14.SH4", records);
    press("pgup end enter");
    EXPECT_EQ(choose({.current = u"B", .typed = 2}), B_String(u"B2").padded(11));
    EXPECT_THAT(screens().front(), HasSubstr("▲"));
    EXPECT_THAT(lastScreen(), AllOf(HasSubstr("B1"), Not(HasSubstr("▲"))));
  }
}

TEST_F(SashHelp, PageDownOntoRecordsThatAreGoneKeepsThePage) {
  givenSystems(4);
  // The fault has to meet the read of pgdn, after the first page has found that S04 follows. A
  // change in how many file calls a page takes would move it elsewhere.
  planFault({.among = Call::keyedFile, .nth = 6, .status = btr::kEndOfFile});
  press("pgdn end enter");
  EXPECT_EQ(choose({}).trim(), u"S03");
}

TEST_F(SashHelp, ClicksMoveChooseAndCancel) {
  givenSystems(7);
  const std::pair<const char*, B_String> cases[] = {
      {"click:S02 click:Enter", u"S02"},
      {"dblclick:S03", u"S03"},
      {"click:▼ enter", u"S04"},
      {"click:120,87 click:103,92 enter", u"S01"},  // the borders of a row hit nothing
      {"click:110,55", u"ALT"},                     // the close box
      {"click:10,5", u"ALT"},
      {"rclick:S02", u"ALT"},
      {"esc", u"ALT"},
      {"alt+f4", u"ALT"},
      {"alt+f10", u"ALT"}};
  for (const auto& [keys, chosen] : cases) {
    press(keys);
    EXPECT_EQ(choose({}).trim(), chosen) << keys;
  }
}

TEST_F(SashHelp, ThePositionComesBackAsTheMousePositionOnlyWithAMouse) {
  givenSystems(2);
  press("click:300,400 esc");
  choose({});
  EXPECT_EQ(std::pair(x, y), (std::pair<short, short>(300, 400)));

  // Without a mouse the double click is passed over, enter chooses the first row, and the position
  // stays as choose set it.
  context().GetMouseAktivI() = 0;
  press("dblclick:S02 enter");
  EXPECT_EQ(choose({}).trim(), u"S01");
  EXPECT_EQ(std::pair(x, y), (std::pair<short, short>(100, 50)));
}

TEST_F(SashHelp, TheFlagLeavesTheListOnTheScreen) {
  givenSystems(2);
  press("esc");
  choose({.flag = 1});
  EXPECT_EQ(flag, 0);
  EXPECT_THAT(screenNow(), HasSubstr("S02"));
}

TEST_F(SashHelp, WithoutRecordsOnlyTheNoticeIsShown) {
  // The file is not empty, but the empty type does not list number 20. That is no error, so the
  // flag comes back as 0 and not -1.
  givenProfiles("G14.SH4", {{20, u"OTHER"}});
  press("enter");
  EXPECT_EQ(choose({}), u"ALT");
  EXPECT_EQ(flag, 0);
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr(kNoFrameData), Not(HasSubstr("Bezeichnung"))));
}

TEST_F(SashHelp, EachFailedCallIsReportedWithItsLine) {
  givenSystems(4);
  // Call 1 opens the file, 2 and 3 read the first page, and 8 and 9 are reached only through pgdn
  // and pgup. Status 2 is reported as 100 + 2.
  const struct {
    Call call;
    int nth;
    const char* keys;
    int line;
  } cases[] = {{Call::text, 1, "enter", 284},
               {Call::keyedFile, 1, "enter", 310},
               {Call::keyedFile, 2, "enter", 534},
               {Call::keyedFile, 3, "enter", 580},
               {Call::keyedFile, 8, "pgdn pgup enter", 630},
               {Call::keyedFile, 9, "pgdn pgup enter", 676}};
  for (const auto& c : cases) {
    planFault({.among = c.call, .nth = c.nth, .status = 2});
    press(c.keys);
    EXPECT_EQ(choose({}), u"ALT");
    EXPECT_EQ(flag, -1);
    EXPECT_THAT(errorsShown(), ElementsAre(ShownError{102, kWoodLine, 0, c.line}));
    EXPECT_EQ(layer().dialogCount(), 0);
  }
}

TEST_F(SashHelp, BadFilesAreReportedAndLeftAlone) {
  const auto expectError = [&](RuntimeError error) {
    const std::string before = contentOf(fileNamed("G14.SH4"));
    press("enter");
    EXPECT_EQ(choose({}), u"ALT");
    EXPECT_THAT(errorsShown(), ElementsAre(ShownError{error, kWoodLine, 0, 310}));
    EXPECT_EQ(contentOf(fileNamed("G14.SH4")), before);
  };
  // This has to come before a file is written: opening a missing one gives 112 and must not create
  // it.
  expectError(112);
  EXPECT_TRUE(std::filesystem::is_empty(fileNamed("")));
  givenFile("G14.SH4", "");
  expectError(130);
  givenFile("G14.SH4", std::string(9000, 'x'));
  expectError(130);
  givenSystems(99);
  // The first 5000 bytes stay as they were, so the file is still taken for a keyed one and fails
  // with 102 instead of 130.
  std::filesystem::resize_file(fileNamed("G14.SH4"), 5000);
  expectError(102);

  givenSystems(2);
  B_String block;
  B_String name = pathOf("G14.SH4");
  ASSERT_EQ(P_btrvfar(btr::kOpen, block, {}, name, btr::kExclusive).status, 0);
  expectError(188);
  P_btrvfar(btr::kClose, block, {}, name, 0);
}

TEST_F(SashHelp, NoRowsToAPageOrTooManyColumnsAreIndexErrors) {
  givenSystems(2);
  press("enter");
  EXPECT_EQ(choose({.rows = 0}), u"ALT");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, kWoodLine}));

  platform::addTexts("list.19.columns = [{width = 5}, {width = 5}, {width = 5}]");
  press("enter");
  EXPECT_EQ(choose({}), u"ALT");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, kWoodLine}));
}

TEST_F(SashHelp, ARecordLongerThanTheBufferIsListed) {
  givenProfiles("G14.SH4", {{25, u"LONG", u"", 0, B_Space(2000)}});
  press("enter");
  EXPECT_EQ(choose({}).trim(), u"LONG");
}

TEST_F(SashHelp, AtTheDepthLimitNothingIsRead) {
  givenSystems(2);
  context().GetStackIndex() = 100;
  press("enter");
  EXPECT_EQ(choose({}), u"ALT");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoFrameData));
  // Checks that the help left the depth as it found it, and sets it back to 1 in the same step.
  EXPECT_EQ(std::exchange(context().GetStackIndex(), 1), 100);
}

TEST_F(SashHelp, PvcListsOneLetterAndShowsHiddenEntriesOnlyForTypeV) {
  const auto entry = [](const B_String& key, const B_String& mark) {
    return makeRecord(200, {{1, key}, {178, mark}});
  };
  // Codes are shown and returned without the first letter of the key. FF2 carries the mark V and
  // is hidden from the empty type, so with one row to a page pgdn goes from F1 straight to F3.
  givenKeyedFile("G12.PG2", {"1-6"},
                 {entry(u"BB1", u""), entry(u"FF1", u""), entry(u"FF2", u"V"), entry(u"FF3", u"")});
  press("pgdn pgup enter");
  EXPECT_EQ(choosePvc(u"K", {.rows = 1}), u"F1   ");
  EXPECT_THAT(highlights(), ElementsAre("F1", "F3", "F1"));
  EXPECT_THAT(lastScreen(), HasSubstr("Flügelsysteme Kunststoff"));

  press("enter");
  // The prefix F1 equals a code, so the list opens behind it, at F2, which type V does show.
  EXPECT_EQ(choosePvc(u"U", {.type = u"V", .current = u"F1", .typed = 3}), u"F2   ");
  EXPECT_THAT(lastScreen(), HasSubstr("Flügelsysteme Aluminium"));

  press("end enter");
  EXPECT_EQ(choosePvc(u"K", {.type = u"B"}), u"B1   ");
  EXPECT_THAT(lastScreen(), HasSubstr("Blendrahmensysteme Kunststoff"));
}

TEST_F(SashHelp, TheIdentifierTestLooksAtFourElements) {
  // 25 stands in the fifth place, which is not looked at, so it counts as wrong (-1). 0 is found
  // because the set itself holds zeros.
  const auto set = B_Array<short>::from(1, {20, 20, 0, 0, 25});
  EXPECT_EQ(F_f1fs_falschekennung(20, set), 0);
  EXPECT_EQ(F_f1fs_falschekennung(0, set), 0);
  EXPECT_EQ(F_f1fs_falschekennung(25, set), -1);
  // With two elements and no match among them, the look at the third is an index error.
  expectEscaping(9, 405004000, [] { F_f1fs_falschekennung(1, B_Array<short>(1, 2)); });
}

}  // namespace
}  // namespace z6hi
