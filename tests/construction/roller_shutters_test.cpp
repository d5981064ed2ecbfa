/*
 * Checks the roller shutter lists read from ROLLADEN.DAT, whose first 24 characters are the key
 * and start with a two-letter kind. Two of the lists page through the records of one kind, fifteen
 * rows at a time; the other two show entries stored inside a single record. A test collects
 * records, writes the file, queues keys and calls a list, sometimes deleting records while the
 * dialog is open or making a chosen file call fail. Results start as "old", so an argument that
 * was left alone can be told from one that was cleared.
 */
#include "Z6Hi/construction/HIROLDAT.h"
#include "platform/records/record_manager.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/ornaments.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using testing::Contains;
using testing::Each;

class RollerShutters : public LibraryTest {
 protected:
  // `key` is kind, item code and second code; `rest` begins at character 25.
  void add(const B_String& recordKey, const B_String& rest = {}) {
    records.push_back(recordKey.padded(24) + rest);
  }
  // The codes C01, C02, ...
  void addItems(const B_String& kind, int count) {
    for (int i = 1; i <= count; ++i) add(kind + numbered(u"C", i));
  }
  // Kind AK on two pages, the second with one record, between a kind before it and a page of AP.
  void givenTwoPagesOfAK() {
    add(u"AEXXX");
    addItems(u"AK", 16);
    addItems(u"AP", 15);
  }
  // Builds the file from `records`, which deletions during a list do not touch. Tests that delete
  // in a loop therefore call this again in each round.
  void writeFile() { givenKeyedFile("ROLLADEN.DAT", {"1-24"}, records); }

  // The key has to be padded as add() stored it, to the full 24 characters.
  void deleteRecord(const B_String& recordKey) {
    deleteRecords("ROLLADEN.DAT", {recordKey.padded(24)});
  }
  void deleteItems(const B_String& kind, int count) {
    for (int i = 1; i <= count; ++i) deleteRecord(kind + numbered(u"C", i));
  }

  // Neither this list nor entries() and choices() takes rowValue, so it stays "old" in their
  // results.
  void executionTexts(const B_String& kind) {
    P_hiroldat_ausfuehrungstexte(3, 10, kind, start, block, first, second, key);
  }
  void recordsOf(const B_String& kind, const B_String& system = {}) {
    P_hiroldat_systemeprofile(3, 10, kind, system, start, block, first, second, rowValue, key);
  }
  void entries(const B_String& selector, const B_String& system) {
    P_hiroldat_kastenpanzerbedienung(3, 10, selector, system, block, first, second, key);
  }
  void choices(const B_String& selector, const B_String& system) {
    P_hiroldat_rollsyskastenpanzerbedienung(3, 10, selector, system, block, first, second, key);
  }
  std::vector<B_String> results() const { return {first, second, rowValue, key}; }

  // The two paged lists, with the line labels of their paging keys.
  struct PagedList {
    std::function<void(const B_String& kind)> show;
    std::int32_t pageBack;
    std::int32_t pageOn;
  };
  std::vector<PagedList> pagedLists() {
    return {{[this](const B_String& kind) { executionTexts(kind); }, 4003, 4004},
            {[this](const B_String& kind) { recordsOf(kind); }, 1003, 1004}};
  }
  // The button bar of a list of `kind` that has one page only, and so both paging buttons off.
  std::vector<std::uint32_t> barOfOnePage(const PagedList& list, const B_String& kind) {
    press("esc");
    list.show(kind);
    return buttonBar();
  }

  // The pixels of the dialog's button bar.
  std::vector<std::uint32_t> buttonBar() {
    const int top = platform::cellCorner(10, 3).y + 17 * kCellHeight + 8;
    std::vector<std::uint32_t> pixels;
    for (int y = top; y < top + 20; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) pixels.push_back(layer().canvas().rgbAt({x, y}));
    }
    return pixels;
  }

  std::vector<B_String> records;
  // Goes in and out: it places the first page, and paging back to the first record empties it.
  B_String start;
  B_String block;
  B_String first = u"old";
  B_String second = u"old";
  B_String rowValue = u"old";
  B_String key = u"old";
};

TEST_F(RollerShutters, PresetsAndRowsFollowTheKind) {
  struct Case {
    B_String kind;
    std::string title;
    std::vector<std::string> columns;  // heading, width and cell
    B_String rowValue{};
  };
  const std::string text = "Bezeichnung 30 Text         1";
  // KE has no presets: its two columns get widths 11 and 30, but title and cells keep "old" and
  // the headings are blank.
  const Case cases[] = {
      {u"RB", "Bauarten", {"Kz 2 AB", text}},
      {u"AF", "Ausführungsfarben", {"Kz 3 ABC", text}},
      {u"AZ", "Ausführungen des Zubehörs", {"Kz 3 ABC", text}, u"xyz"},
      {u"PP", "Panzerprofile", {"Nr. 11 ABCDEFGHIJK", text}},
      {u"BS", "Bediensysteme", {"System 11 ABCDEFGHIJK", text}},
      {u"RS", "Rollladensystem", {"System 11 ABCDEFGHIJK", text, "Insektenschutz 15 nein"}},
      {u"ZA", "Ausführungen des Zubehörs", {"Nr. 11 ABCDEFGHIJK", "Kz 3 lmn"}},
      {u"KG", "Kastengrößen", {"System 11 ABCDEFGHIJK", "Nr. 11 lmnopqrstuv"}},
      {u"RO", "Profile oben", {"System 11 ABCDEFGHIJK", "Nr. 11 lmnopqrstuv", "Standard 15 ja"}},
      {u"KE", "old", {" 11 old", " 30 old"}},
  };
  B_Array<rolladendummytypehiroldat> record(1, 1);
  // Characters 3 to 13 hold A to K, 14 to 24 hold l to v, and the text begins at 25. The "1" at 38
  // falls inside a 30-character text but is the flag for RO, where it gives "ja"; the row value of
  // AZ comes from 55.
  record(1).image = makeRecord(57, {{3, u"ABCDEFGHIJKlmnopqrstuvText"}, {38, u"1"}, {55, u"xyz"}});
  for (const Case& c : cases) {
    B_Array<liste> columns(0, static_cast<int>(c.columns.size()));
    for (liste& column : columns) column.zeile(2).text = u"old";
    // The 2 passed as the row sends the cells to zeile(2) and the row value to index 2, the single
    // index this array has, while the data comes from record(1).
    B_Array<B_String> rowValues(2, 2);
    B_String title = u"old";
    short count = 0;
    P_hiroldat_vorbelegungen(c.kind, columns, title, count);
    P_hiroldat_datenbelegen(c.kind, columns, record, rowValues, 2);

    std::vector<std::string> shown;
    for (int i = 1; i <= count; ++i) {
      const liste& column = columns(i);
      // The heading has to be as wide as its column.
      EXPECT_EQ(column.ueberschriftlaenge, column.breite);
      shown.push_back(platform::toUtf8(column.ueberschrift.str().rTrim() + B_Str(column.breite) +
                                       u" " + column.zeile(2).text.str().rTrim()));
    }
    EXPECT_EQ(shown, c.columns);
    EXPECT_EQ(platform::toUtf8(title.rTrim()), c.title);
    EXPECT_EQ(rowValues(2), c.rowValue);
  }

  B_Array<liste> columns(0, 2);
  B_Array<B_String> none;
  B_String title;
  short count = 0;
  expectEscaping(9, 68520010, [&] { P_hiroldat_datenbelegen(u"AG", columns, record, none, 21); });
  // RS fills three columns, but the array ends at 2, so error 9 (subscript out of range) must
  // reach the caller.
  expectEscaping(9, 68520050, [&] { P_hiroldat_vorbelegungen(u"RS", columns, title, count); });
}

TEST_F(RollerShutters, ExecutionTextsPageWithinTheirKind) {
  add(u"AEXXX");
  addItems(u"AK", 15);
  // With 15 records before it, this one is alone on the second page. The records of AE and AP
  // enclose the kind and must not appear on any screen.
  add(u"AKZ", fromUtf8("Putzträger"));
  add(u"APXXX");
  writeFile();
  // PgUp on the first page and the second PgDn on the last one beep. Down on a page with a single
  // row stays on that row.
  press("down pgup pgdn down pgdn enter");
  executionTexts(u"AK");
  EXPECT_THAT(highlights(),
              ElementsAre("C01", "C02", "C01", "Putzträger Z", "Putzträger Z", "Putzträger Z"));
  EXPECT_THAT(screens(), Each(AllOf(HasSubstr("Ausführungen des Kastens"), Not(HasSubstr("XXX")))));
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(results(), ElementsAre(cell(fromUtf8("Putzträger")), cell(u"Z"), u"old", u"ENTER"));
}

TEST_F(RollerShutters, TheStartValuePlacesTheFirstPageUntilPagingBackMeetsTheFirstRecord) {
  addItems(u"AF", 40);
  add(u"AKXXX");
  writeFile();
  struct Case {
    B_String start;
    std::string keys;
    std::string row;
    B_String startAfterwards;
  };
  // C07X lies between two records, so the page starts at C08; D lies behind them all, so the list
  // starts at C01. From C17, PgUp goes back 15 rows to C02 and keeps the start value, while from
  // C16 it reaches C01 and clears it. From C03 only two records precede, so the page is refilled
  // from C01 and ends at C15.
  for (const Case& c : {Case{u"C07X", "esc", "C08", u"C07X"},
                        {u"D", "esc", "C01", u"D"},
                        {u"C17", "pgup esc", "C02", u"C17"},
                        {u"C16", "pgup esc", "C01", u""},
                        {u"C03", "pgup end esc", "C15", u""}}) {
    for (const auto& list : {std::function<void()>([&] { executionTexts(u"AF"); }),
                             std::function<void()>([&] { recordsOf(u"AF"); })}) {
      // Set again for each list, since the one before may have emptied it.
      start = c.start;
      press(c.keys);
      list();
      EXPECT_EQ(highlights().back(), c.row);
      EXPECT_EQ(start, c.startAfterwards);
    }
  }
  EXPECT_THAT(results(), ElementsAre(u"", u"", u"", u"ESC"));
}

TEST_F(RollerShutters, PagesStayInTheirKindWhenItsFirstAndLastRecordAreDeleted) {
  add(u"AEXXX");
  addItems(u"AK", 20);
  add(u"APXXX");
  for (const auto& list : {std::function<void()>([&] { executionTexts(u"AK"); }),
                           std::function<void()>([&] { recordsOf(u"AK"); })}) {
    writeFile();
    // The deletions happen once the first page is up, so C01 is still highlighted at first. After
    // that End stops at C19 and PgUp begins at C02, without slipping into AE or AP.
    meanwhile([&] {
      deleteRecord(u"AKC01");
      deleteRecord(u"AKC20");
    });
    press("pgdn end pgup esc");
    list();
    EXPECT_THAT(highlights(), ElementsAre("C01", "C16", "C19", "C02"));
    EXPECT_THAT(screens(), Each(Not(HasSubstr("XXX"))));
  }
}

TEST_F(RollerShutters, PagingOnPastADeletedLastRecordKeepsThePageAndEndsTheList) {
  givenTwoPagesOfAK();
  for (const PagedList& list : pagedLists()) {
    writeFile();
    // AP has exactly 15 records, which gives a bar to compare with when no further page exists.
    const auto lastPage = barOfOnePage(list, u"AP");

    std::int32_t label = 0;
    // C16 disappears after page one has been shown with more to come. The first PgDn then meets
    // AP, so it must beep, keep C01 to C15 and switch its button off; the second PgDn beeps again.
    meanwhile([&] {
      deleteRecord(u"AKC16");
      meanwhileAfter(1, [&] { label = B_get_errorline(); });
    });
    press("down pgdn down pgdn enter");
    // beeps() counts through the whole test, so only the difference belongs to this list.
    const int beepsBefore = beeps();
    list.show(u"AK");
    EXPECT_THAT(highlights(), ElementsAre("C01", "C02", "C01", "C02", "C01"));
    EXPECT_THAT(screens(), Each(HasSubstr("C15")));
    EXPECT_EQ(beeps() - beepsBefore, 2);
    EXPECT_EQ(label, list.pageOn);
    EXPECT_TRUE(buttonBar() == lastPage);
    EXPECT_THAT(results(), Contains(cell(u"C01")));
  }
}

TEST_F(RollerShutters, AKindThatIsDeletedBehindThePageIsNotPagedBackTo) {
  givenTwoPagesOfAK();
  for (const PagedList& list : pagedLists()) {
    writeFile();
    const auto onePage = barOfOnePage(list, u"AP");

    std::int32_t label = 0;
    // Waits one step longer, until PgDn has brought up C16, and then removes all of AK. PgUp finds
    // nothing to go back to: it beeps once, and the page stays with both paging buttons off.
    meanwhileAfter(1, [&] {
      deleteItems(u"AK", 16);
      meanwhile([&] { label = B_get_errorline(); });
    });
    press("pgdn pgup enter");
    const int beepsBefore = beeps();
    list.show(u"AK");
    EXPECT_THAT(highlights(), ElementsAre("C01", "C16", "C16"));
    EXPECT_EQ(beeps() - beepsBefore, 1);
    EXPECT_EQ(label, list.pageBack);
    EXPECT_TRUE(buttonBar() == onePage);
    // Enter still answers with the row on the screen, although its record is gone.
    EXPECT_THAT(results(), AllOf(Contains(cell(u"C16")), Contains(u"ENTER")));
  }
}

TEST_F(RollerShutters, AKindWithoutColumnsHandsBackBlankCells) {
  const B_String kinds[] = {u"KE", u"PE", u"BE", u"XY"};
  for (const B_String& kind : kinds) add(kind + u"A", u"text");
  writeFile();
  for (const B_String& kind : kinds) {
    press("enter");
    recordsOf(kind);
    // The chosen row gives blank cells, not the empty strings that Esc leaves, and rowValue is not
    // written.
    EXPECT_THAT(results(), ElementsAre(cell(u""), cell(u""), u"old", u"ENTER"));
  }
}

TEST_F(RollerShutters, ThePageOnButtonIsOffWhenTheLastRecordFillsTheLastRow) {
  // One record less than a page, exactly a page, and one more. The first two must show the same
  // bar, since a full page alone does not mean that more follows.
  addItems(u"AE", 14);
  addItems(u"AK", 15);
  addItems(u"AP", 16);
  writeFile();
  for (const auto& list : {std::function([&](const B_String& kind) { executionTexts(kind); }),
                           std::function([&](const B_String& kind) { recordsOf(kind); })}) {
    const auto barOf = [&](const B_String& kind) {
      press("esc");
      list(kind);
      return buttonBar();
    };
    const auto fullPage = barOf(u"AK");
    EXPECT_TRUE(fullPage == barOf(u"AE"));
    EXPECT_FALSE(fullPage == barOf(u"AP"));
  }
}

TEST_F(RollerShutters, WhatIsChosenDependsOnTheKind) {
  add(u"AP1", makeRecord(33, {{1, u"eins"}, {31, u"P01"}}));
  add(u"AP2", makeRecord(33, {{1, u"zwei"}, {31, u"P02"}}));
  add(u"RSVOR", u"Vorbau");
  for (const B_String kind : {u"RO", u"RU"}) {
    // The item code takes 11 characters, so the second code starts at character 14 of the record.
    // AUF is only the beginning of AUF-215 and must not match it.
    add(kind + u"AUF        FREMD");
    add(kind + u"AUF-215    EIGEN", makeRecord(14, {{14, u"1"}}));
    add(kind + u"VOR        FREMD");
  }
  writeFile();
  const auto chosen = [&](const B_String& kind) {
    press("end f10");
    // The blanks around the system are ignored in the comparison. RS and AP return their last
    // record whatever system is given.
    recordsOf(kind, u" AUF-215 ");
    EXPECT_THAT(lastScreen(), Not(HasSubstr("FREMD")));
    return results();
  };
  EXPECT_THAT(chosen(u"RO"), ElementsAre(cell(u"EIGEN"), cell(u"ja"), u"old", u"F10"));
  EXPECT_THAT(lastScreen(), Not(HasSubstr("nein")));
  EXPECT_THAT(chosen(u"RU"), ElementsAre(cell(u"EIGEN"), u"", u"old", u"F10"));
  EXPECT_THAT(chosen(u"RS"), ElementsAre(cell(u"VOR"), cell(u"Vorbau"), u"old", u"F10"));
  // AP comes last because it writes rowValue and the results are not reset between the calls.
  EXPECT_THAT(chosen(u"AP"), ElementsAre(cell(u"2"), cell(u"zwei"), u"P02", u"F10"));
}

TEST_F(RollerShutters, EntriesCanBeChosenUpToTheLastOneWithACode) {
  // Entries in the KS record are 80 characters apart, with codes at 101, 181 and 261 and the text
  // 11 characters behind the code. "gap" at 192 is therefore the text of the second entry, whose
  // code is blank. The PS record ends at 130, before a whole entry is complete.
  records = {makeRecord(900, {{1, u"KSA"}, {101, u"K1"}, {192, u"gap"}, {261, u"K3"}}),
             makeRecord(130, {{1, u"PSA"}, {91, u"P1"}, {102, u"short record"}}),
             makeRecord(1400, {{1, u"BSA"}, {1211, u"B15"}, {1222, u"long record"}})};
  writeFile();
  // End stops at K3, the last entry with a code, and PgDn stays there. Up reaches the entry
  // without a code, which can be chosen all the same.
  press("end pgdn up enter");
  entries(u"KE", u" A");
  EXPECT_THAT(highlights(), ElementsAre("K1", "K3", "K3", "gap"));
  EXPECT_THAT(lastScreen(), HasSubstr("Kästen im Kastensystem:  A"));
  EXPECT_THAT(results(), ElementsAre(cell(u""), cell(u"gap"), u"old", u"ENTER"));

  // One queue serves both calls: "end f10" closes the first list and "end esc" the second. The
  // highlights of the two follow one another.
  press("end f10 end esc");
  entries(u"PE", u"A");
  entries(u"BE", u"A");
  EXPECT_THAT(highlights(),
              ElementsAre("P1 short record", "P1 short record", "", "B15 long record"));
  EXPECT_THAT(results(), ElementsAre(u"", u"", u"old", u"ESC"));
}

TEST_F(RollerShutters, ASystemOffersItsThreeChoiceLists) {
  // One RS record feeds all three lists, each from its own stretch. Only one entry per list is
  // filled, so End has to find it behind the blank ones, and its text is the selector in lower
  // case.
  records = {makeRecord(817, {{1, u"RSA"},
                              {492, u"K5"},
                              {507, u"k"},
                              {529, u"P2"},
                              {574, u"p"},
                              {742, u"B15"},
                              {767, u"b"}})};
  writeFile();
  for (const auto& [selector, code] : {std::pair{u"K", u"K5"}, {u"P", u"P2"}, {u"B", u"B15"}}) {
    press("end enter");
    choices(selector, u"A");
    EXPECT_EQ(first, cell(code));
    EXPECT_EQ(second, cell(B_String(selector).lCase()));
  }
}

TEST_F(RollerShutters, WithNothingToListTheResultsStay) {
  // These records exist but hold no entries, so finding a record is not enough to open a list.
  add(u"KSA");
  add(u"RSA");
  add(u"ROB");
  writeFile();
  const auto noticeOf = [&](const std::function<void()>& list) {
    press("enter");
    list();
    EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
    return screenNow();
  };
  noticeOf([&] { executionTexts(u"PS"); });
  // A kind of one letter must not match KSA by its beginning.
  noticeOf([&] { executionTexts(u"K"); });
  noticeOf([&] { recordsOf(u"RO", u"A"); });
  noticeOf([&] { recordsOf(u"ZA"); });
  noticeOf([&] { entries(u"KE", u"B"); });
  noticeOf([&] { entries(u"ke", u"A"); });
  noticeOf([&] { choices(u"K", u"B"); });
  // The record is found here, so the heading is already on the screen when the notice appears.
  // choices() gives its notice without having drawn a heading.
  EXPECT_THAT(noticeOf([&] { entries(u"KE", u"A"); }), HasSubstr("Kästen im Kastensystem:"));
  EXPECT_THAT(noticeOf([&] { choices(u"K", u"A"); }), Not(HasSubstr("Kastensysteme")));
  EXPECT_THAT(results(), Each(u"old"));
}

TEST_F(RollerShutters, AFileThatCannotBeOpenedIsReportedOrRaised) {
  struct Case {
    std::function<void()> list;
    std::int32_t errorLine;
    int raiseLine;
  };
  for (const Case& c : {Case{[&] { executionTexts(u"AK"); }, 68520040, 273},
                        {[&] { entries(u"KE", u"A"); }, 68520020, 777},
                        {[&] { choices(u"K", u"A"); }, 68520030, 1012},
                        {[&] { recordsOf(u"AK"); }, 68520040, 1230}}) {
    // One Enter for the missing file and one for status 88, which is shown as a notice. The third
    // call raises an error and takes no key.
    press("enter enter");
    c.list();
    planFault({.among = Call::keyedFile, .status = 88});
    c.list();
    EXPECT_THAT(screens(), ElementsAre(HasSubstr(kNoData), HasSubstr("Programm gesperrt")));
    // Status 85 is not shown but raised, as error 185.
    planFault({.among = Call::keyedFile, .status = 85});
    expectEscaping(185, c.errorLine, c.list);
    EXPECT_EQ(B_raiseSite().line, c.raiseLine);
  }
  EXPECT_THAT(results(), Each(u"old"));
}

TEST_F(RollerShutters, AFailedPageReadEscapesAndClosesOnlyTheListsOwnFile) {
  addItems(u"AK", 3);
  writeFile();
  // The seventh file call falls into reading the page, when the list already has the file open;
  // the count below must be back at 0.
  planFault({.among = Call::keyedFile, .nth = 7});
  expectEscaping(102, 68520040, [&] { executionTexts(u"AK"); });
  EXPECT_EQ(B_raiseSite().line, 351);
  EXPECT_EQ(B_erl(), 4002);
  EXPECT_EQ(platform::openKeyedFileCount(), 0);

  B_String path = pathOf("ROLLADEN.DAT");
  // The test now holds the same file open through the block that it also hands to the list. The
  // close at the end returns 0 only if the failed list left this open file alone.
  P_btrvfar(btr::kOpen, block, {}, path, 0);
  planFault({.among = Call::keyedFile, .nth = 8});
  expectEscaping(102, 68520040, [&] { recordsOf(u"AK"); });
  EXPECT_EQ(B_raiseSite().line, 1318);
  EXPECT_EQ(B_erl(), 1005);
  // After the failure the list must work again while the test's own file is still open.
  press("end enter");
  recordsOf(u"AK");
  EXPECT_EQ(first, cell(u"C03"));
  EXPECT_EQ(P_btrvfar(btr::kClose, block, {}, path, 0).status, 0);
}

}  // namespace
}  // namespace z6hi
