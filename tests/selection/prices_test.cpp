// The price-list help and the price-table help.
#include "Z6Hi/common/RandomFile.h"
#include "Z6Hi/selection/HIPRFET_price_tables.h"
#include "Z6Hi/selection/HIPV1.h"
#include "tests/support/PagedHelpTest.h"

namespace z6hi {
namespace {

// The head and the entries P01, P02, ...
std::vector<B_String> priceRecords(int entries) {
  // The head is record 1 and is never listed, so entry P01 is record 2.
  std::vector<B_String> records{makeRecord(140, {{1, u"KOPF"}})};
  for (int i = 1; i <= entries; ++i) {
    records.push_back(makeRecord(140, {{1, numbered(u"P", i)}, {9, fromUtf8("Tür")}}));
  }
  return records;
}

class PriceListHelp : public LibraryTest {
 protected:
  // A file number of 0 makes the list open the file itself; any other number is a file the caller
  // has open. Key and result both start as "ALT" so that a value the list fails to set would show.
  B_String choose(const std::string& keys, const B_String& search = {}, short fileNo = 0) {
    press(keys);
    B_String result = key = u"ALT";
    P_hipv1(pathOf("LISTE"), fileNo, 3, 10, key, search, result);
    return result;
  }

  B_String key;
};

TEST_F(PriceListHelp, PagesBeepsAtTheEndsAndReturnsTheCell) {
  givenNarrowFile("LISTE.LS1", priceRecords(18));
  // A page holds 17 entries, so P18 stands alone on the second. The first pgup and the second pgdn
  // have nowhere to go and beep; `end` reaches P17 because the page before was turned back.
  EXPECT_EQ(choose("pgup down pgdn pgdn pgup end f10"), cell(u"P17"));
  EXPECT_EQ(key, u"F10");
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(highlights(), ElementsAre("P01 Tür", "P01 Tür", "P02 Tür", "P18 Tür", "P18 Tür",
                                        "P01 Tür", "P17 Tür"));
  EXPECT_THAT(screens()[0], AllOf(HasSubstr("Seite 1"), Not(HasSubstr("KOPF"))));
  EXPECT_THAT(screens()[3], AllOf(HasSubstr("Seite 2"), Not(HasSubstr("P02"))));

  EXPECT_EQ(choose("esc"), u"");
  EXPECT_EQ(key, u"ESC");
}

TEST_F(PriceListHelp, OpensOnThePageOfTheFirstRecordThatBeginsWithTheSearchText) {
  // The second page begins at P18, so a search for P19 opens there as well. The text is compared
  // from the start of the record, past the code of 8 characters: "P19     T" fits "Tür", "P18
  // X" does not. Without a match, as for small letters or the head, the first page opens.
  givenNarrowFile("LISTE.LS1", priceRecords(19));
  const std::pair<B_String, B_String> cases[] = {
      {u"P17", u"P01"}, {u"P18", u"P18"},       {u"P19     T", u"P18"}, {u"p18", u"P01"},
      {u"   ", u"P01"}, {u"P18     X", u"P01"}, {u"KOPF", u"P01"}};
  for (const auto& [search, firstRow] : cases) EXPECT_EQ(choose("enter", search), cell(firstRow));
}

TEST_F(PriceListHelp, ARecordWithoutACodeIsAnEmptyRowInItsPlace) {
  std::vector<B_String> records = priceRecords(3);
  // Index 2 is P02, since the head has index 0. Two steps down still lead to P03, because the
  // empty row keeps its place; its text is not shown without a code.
  records[2] = makeRecord(140, {{9, u"Rest"}});
  givenNarrowFile("LISTE.LS1", records);
  EXPECT_EQ(choose("pgdn down down enter"), cell(u"P03"));
  EXPECT_THAT(lastScreen(), AllOf(Not(HasSubstr("Rest")), Not(HasSubstr("▼"))));
  EXPECT_EQ(beeps(), 1);
}

TEST_F(PriceListHelp, OnlyAFileOfItsOwnGetsTheNoticeAndIsClosed) {
  EXPECT_EQ(choose("enter"), u"");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  // Fails if looking for the data leaves an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(fileNamed("LISTE.LS1")));

  givenNarrowFile("LISTE.LS1", priceRecords(0));
  choose("enter");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  EXPECT_EQ(key, u"");

  // With the caller's file the empty list is shown instead of the notice: enter and f10 beep and
  // escape ends it. The record count afterwards needs the file to be still open.
  const RandomFile callers(u"R", pathOf("LISTE.LS1"), 140);
  EXPECT_EQ(choose("enter f10 esc", {}, callers.number()), u"");
  EXPECT_EQ(key, u"ESC");
  EXPECT_EQ(beeps(), 2);
  EXPECT_EQ(callers.recordCount(), 1);
}

TEST_F(PriceListHelp, EnterOnAPageWithoutCodesChoosesNothing) {
  std::vector<B_String> records = priceRecords(18);
  records.back() = makeRecord(140, {{9, u"Rest"}});
  givenNarrowFile("LISTE.LS1", records);
  // The second page has one row without a code, where enter and f10 only beep. Back on the first
  // page a choice is possible again.
  EXPECT_EQ(choose("pgdn enter f10 pgup end enter"), cell(u"P17"));
  EXPECT_EQ(key, u"ENTER");
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(highlights(), ElementsAre("P01 Tür", "", "", "", "P01 Tür", "P17 Tür"));

  EXPECT_EQ(choose("pgdn enter esc"), u"");
  EXPECT_EQ(key, u"ESC");
}

TEST_F(PriceListHelp, ReportsAnErrorWithTheLabelOfItsStage) {
  givenNarrowFile("LISTE.LS1", priceRecords(2));
  // The number of the failing file call decides the stage and so the label. The search text makes
  // the list read for its start page too.
  const std::pair<int, int> cases[] = {{1, 1010}, {3, 10001}, {4, 11000}};
  for (const auto& [nth, label] : cases) {
    planFault({.among = Call::plainFile, .nth = nth});
    EXPECT_EQ(choose("enter", u"P01"), u"");
    EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 403061000, label}));
  }
}

class PriceTableHelp : public PagedHelpTest {
 protected:
  const Help help = [this] { return F_f1et_preistabelle(u"t1", current, x, y, rows, typed, flag); };
};

TEST_F(PriceTableHelp, PagesFromTheSecondRecordWhateverWasTyped) {
  givenRecordFile("PRSTABT1.LS1", priceRecords(5));
  // With two rows the pages begin at P01, P03 and P05. `typed` must not move the start, and the
  // last page must not keep P04 from the one before.
  rows = 2;
  typed = 3;
  EXPECT_EQ(play("pgup pgdn pgdn pgdn pgup down enter", help), u"P04     ");
  EXPECT_THAT(highlights(), ElementsAre("P01 Tür", "P01 Tür", "P03 Tür", "P05 Tür", "P05 Tür",
                                        "P03 Tür", "P04 Tür"));
  EXPECT_THAT(screens()[3], Not(HasSubstr("P04")));

  // Five entries fill the page exactly, so no arrow may promise more.
  rows = 5;
  play("esc", help);
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("P05"), Not(HasSubstr("▼"))));
}

TEST_F(PriceTableHelp, HalfARecordCounts) {
  givenRecordFile("PRSTABT1.LS1", priceRecords(1));
  // A record takes 280 bytes here, so 420 bytes are one and a half and round up to head and entry.
  // At 419 only the head counts, and the help returns the current value after a notice.
  std::filesystem::resize_file(fileNamed("PRSTABT1.LS1"), 420);
  EXPECT_EQ(play("enter", help).trim(), u"P01");

  std::filesystem::resize_file(fileNamed("PRSTABT1.LS1"), 419);
  EXPECT_EQ(play("enter", help), current);
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Preistabelle"), HasSubstr(kNoFrameData)));
  EXPECT_EQ(screenNow(), "");
}

TEST_F(PriceTableHelp, AMissingTableIsReportedBeforeTheListIsShown) {
  expectFailure(help, {53, 405002040, 0, 817});
  EXPECT_THAT(lastScreen(), Not(HasSubstr("Preistabelle")));

  // The table is missing here as well, yet the text error is reported: the description is read
  // before the table is opened.
  planFault({.among = Call::text});
  expectFailure(help, {102, 405002040, 0, 812});
}

}  // namespace
}  // namespace z6hi
