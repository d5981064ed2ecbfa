/*
 * Tests the lookup of a currency by its code and the selection list over the same file of
 * 100-character records. Helpers build records with the code from position 1 and the name from 13,
 * and then run a lookup or a choice fed by keys queued beforehand. A choice returns code and name
 * in args and the closing key in key; these start out filled, so that a test can see whether they
 * were touched. Both routines show their errors in a box, which takes an enter of its own.
 */
#include "Z6Hi/commercial/HIWUT.h"
#include "platform/runtime/random_files.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class CurrencyTable : public LibraryTest {
 protected:
  // A marker in the shared context: whatever a test does, including failing calls, the destructor
  // expects to find it unchanged.
  CurrencyTable() { context().GetUpS() = u"UP"; }
  ~CurrencyTable() override { EXPECT_EQ(context().GetUpS(), u"UP"); }

  static B_String currency(const B_String& code, const B_String& name = {}) {
    return makeRecord(100, {{1, code}, {13, name}});
  }

  // C01, C02, ...
  static std::vector<B_String> currencies(int count) {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) records.push_back(currency(numbered(u"C", i)));
    return records;
  }

  // Gives 0 for a code that was found, 1 when there is no file, and 2 when the code is missing or
  // an error was shown.
  short lookUp(const B_String& code) {
    short status = 0;
    P_hiwut_lesewaehrung(code, record, status);
    return status;
  }

  void choose(short mode, short fileNo = 0, short count = 0) {
    P_hiwut_hiwaehrung(3, 10, args, {}, key, mode, fileNo, count);
  }

  B_Array<waehrungtype> record{1, 1};
  B_Array<B_String> args = B_Array<B_String>::from(1, {u"one", u"two"});
  B_String key = u"before";
};

TEST_F(CurrencyTable, LookupFindsTheFirstRecordOfACode) {
  EXPECT_EQ(lookUp(u"EUR"), 1);
  givenFile("WUT.DAT", "EUR");
  EXPECT_EQ(lookUp(u"EUR"), 2);

  const B_String name = fromUtf8("Österreichischer Schilling");
  givenNarrowFile("wut.dat",
                  {currency(u"EUR"), currency(u" ATS", name), currency(u"ATS", u"last")});
  // Where file names differ by case, this takes away the earlier three-byte file, and the lookup
  // has to find the lower-case name.
  std::filesystem::remove(fileNamed("WUT.DAT"));
  // Blanks around the code are ignored on both sides, so this matches the stored " ATS", the first
  // of two records with that code.
  EXPECT_EQ(lookUp(u"  ATS "), 0);
  EXPECT_EQ(record(1).name.str(), name.padded(30));
  // Case does count. After the vain search the record holds the last one that was read.
  EXPECT_EQ(lookUp(u"ats"), 2);
  EXPECT_EQ(record(1).name.str().trim(), u"last");
}

TEST_F(CurrencyTable, AnErrorInTheLookupIsShownAndNeverReadsAsFound) {
  givenNarrowFile("WUT.DAT", currencies(1));
  // Holds the file locked under another number, so that the lookup's own open fails with error 70.
  B_open(u"RANDOM |LOCK |READ |WRITE", 7, pathOf("WUT.DAT"), 100);
  press("enter");
  EXPECT_EQ(lookUp(u"C01"), 2);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{70, 403111020, 20000}));
  B_close(7);

  // Leaves no element 1 for the lookup to fill, which is error 9.
  record.redim(2, 2);
  press("enter");
  EXPECT_EQ(lookUp(u"C01"), 2);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 403111020, 20100}));
}

TEST_F(CurrencyTable, TheScreenPagesByFifteenAndReturnsWholeCells) {
  auto records = currencies(15);
  records.push_back(currency(u"DKK", fromUtf8("Dänische Krone")));
  givenNarrowFile("WUT.DAT", records);
  // Sixteen records make a second page with one row. Pgup on the first page, and down and pgdn on
  // the last, leave the highlight where it is, so C02 and DKK repeat without a beep.
  press("down pgup pgdn down pgdn f10");
  choose(0);
  EXPECT_THAT(highlights(), ElementsAre("C01", "C02", "C02", "DKK Dänische Krone",
                                        "DKK Dänische Krone", "DKK Dänische Krone"));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Währungen"), Not(HasSubstr("C02"))));
  EXPECT_THAT(args, ElementsAre(cell(u"DKK"), cell(fromUtf8("Dänische Krone"))));
  EXPECT_EQ(key, u"F10");
  EXPECT_EQ(beeps(), 0);
}

TEST_F(CurrencyTable, AnEmptyRecordIsSelectableOnlyBeforeAFilledOne) {
  givenNarrowFile("WUT.DAT",
                  {currency(u"A"), currency(u"", u"hidden"), currency(u"B"), B_Repeat(100, 0)});
  // End goes to B, the last filled record, and not to the zero-filled one behind it. Up then lands
  // on the empty record, whose name is not shown.
  press("end up enter");
  choose(0);
  EXPECT_THAT(highlights(), ElementsAre("A", "B", ""));
  EXPECT_THAT(args, ElementsAre(cell(u""), cell(u"")));
}

TEST_F(CurrencyTable, EnterWithoutAListedRecordChoosesNothing) {
  auto records = currencies(15);
  records.push_back(currency(u"", u"hidden"));
  givenNarrowFile("WUT.DAT", records);
  const struct {
    short mode;
    const char* keys;
  } cases[] = {{0, "pgdn enter f10 esc"}, {1, "enter f10 esc"}, {7, "pgdn enter esc"}};
  // In each case the page on show has no filled record: enter and f10 are passed over silently,
  // and esc is what ends the call.
  for (const auto& [mode, keys] : cases) {
    press(keys);
    choose(mode);
    EXPECT_THAT(args, ElementsAre(u"", u"")) << keys;
    EXPECT_EQ(key, u"ESC");
  }
  EXPECT_EQ(beeps(), 0);

  press("pgdn enter pgup enter");
  choose(0);
  EXPECT_EQ(args(1), cell(u"C01"));
}

TEST_F(CurrencyTable, CancellingEmptiesTheResults) {
  givenNarrowFile("WUT.DAT", currencies(2));
  // A right click counts as Esc, even on a row that holds a currency.
  for (const auto& [keys, name] : {std::pair{"esc", u"ESC"},
                                   {"alt+f4", u"AF4"},
                                   {"alt+f10", u"AF10"},
                                   {"rclick:C01", u"ESC"}}) {
    args(1) = args(2) = u"x";
    press(keys);
    choose(0);
    EXPECT_THAT(args, ElementsAre(u"", u""));
    EXPECT_EQ(key, name);
  }
}

TEST_F(CurrencyTable, TheFixedListNeedsNoFile) {
  // There is no second page for pgdn, and the second up leads from EUR to the entry for no
  // currency, whose code is an empty cell.
  press("pgdn down up up enter");
  choose(3);
  EXPECT_THAT(highlights(), ElementsAre("EUR Euro", "EUR Euro", "DEM Deutsche Mark", "EUR Euro",
                                        "keine Währung"));
  EXPECT_THAT(lastScreen(), Not(HasSubstr("▼")));
  EXPECT_EQ(args(1), cell(u""));
}

TEST_F(CurrencyTable, TheCallersFileIsReadAndStaysOpen) {
  givenFile("WUT.DAT", "");
  givenNarrowFile("OWN.DAT", currencies(20));
  B_open(u"RANDOM", 4, pathOf("OWN.DAT"), 100);
  press("click:▼ end click:Enter");
  // The count of 17 limits the list although the file holds 20 records, so end on the second page
  // stops at C17.
  choose(0, 4, 17);
  EXPECT_EQ(args(1), cell(u"C17"));
  // Twenty records of 100 bytes, asked through number 4, which the call must have left open.
  EXPECT_EQ(B_lof(4), 2000);
  B_close(4);
}

TEST_F(CurrencyTable, NoDataAndErrorsLeaveTheArguments) {
  press("enter");
  choose(0);
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));

  givenNarrowFile("WUT.DAT", currencies(2));
  planFault({.among = Call::plainFile, .nth = 5});
  press("enter");
  choose(0);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 403111010, 11000}));
  EXPECT_THAT(args, ElementsAre(u"one", u"two"));
  EXPECT_EQ(key, u"before");
}

}  // namespace
}  // namespace z6hi
