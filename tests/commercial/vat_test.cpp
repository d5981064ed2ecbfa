#include "Z6Hi/commercial/HIMWST0.h"
#include "platform/records/record_manager.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

constexpr char kUnknownKey[] = "Diesen Steuerschlüssel gibt es nicht.";
constexpr char kMissingFile[] = "Die Steuertabelle fehlt.";
constexpr char kLockedFile[] = "Die Steuertabelle ist gesperrt.";

class Vat : public LibraryTest {
 protected:
  Vat() { context().GetUpS() = u"UP"; }
  ~Vat() override { EXPECT_EQ(context().GetUpS(), u"UP"); }

  static B_String rate(const B_String& code, short hundredths = 0, const B_String& text = {}) {
    return makeRecord(34, {{1, code}, {4, B_mkiS(hundredths)}, {12, text}});
  }
  void givenRates(const std::vector<B_String>& records) {
    givenKeyedFile("../firma/STAMSTEU.DAT", {"1-3"}, records);
  }
  // K01, K02, ...
  void givenKeys(int count) {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) records.push_back(rate(numbered(u"K", i)));
    givenRates(records);
  }
  static void failCall(int nth, short status) {
    planFault({.among = Call::keyedFile, .nth = nth, .status = status});
  }

  static short check(B_String code, short mode = 0) {
    short status = 99;
    P_himwst0_schluesselpruef(code, status, mode, 5, 5, 0);
    return status;
  }
  static B_String lookUp(const B_String& code) {
    B_String percent = u"old";
    B_String text = u"old";
    P_mwststeuersatz(code, percent, text);
    return percent + u"|" + text;
  }
  void choose(const B_String& search = {}) { P_himwst0(3, 10, args, search, key); }

  B_Array<B_String> args = B_Array<B_String>::from(1, {u"before"});
  B_String key = u"before";
};

TEST_F(Vat, TheOpenLeavesTheFileToTheCallerAndReportsAnExclusiveHolderAsALock) {
  givenKeys(1);
  short status = 1;
  short length = 0;
  B_String block;
  P_himwst0_oeffnen(status, block, {}, length);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(length, 34);
  B_String path = pathOf("../firma/STAMSTEU.DAT");
  EXPECT_EQ(P_btrvfar(btr::kClose, block, {}, path, 0).status, 0);

  B_String holder;
  P_btrvfar(btr::kOpen, holder, {}, path, btr::kExclusive);
  P_himwst0_oeffnen(status, block, {}, length);
  EXPECT_EQ(status, 85);
  P_btrvfar(btr::kClose, holder, {}, path, 0);
}

TEST_F(Vat, TheModeOfTheCheckChoosesAlertsAndDescription) {
  givenRates({rate(u"A", 1900, u"Inland")});
  struct Case {
    short mode;
    bool alertsOnKey, alertsOnFile, describes;
  };
  for (const Case& c : {Case{-1, false, false, false},
                        {0, false, false, false},
                        {1, true, true, false},
                        {2, true, false, true},
                        {3, true, true, true},
                        {4, false, false, true},
                        {5, true, true, true}}) {
    SCOPED_TRACE(c.mode);
    B_String code = u"A";
    short status = 99;
    P_himwst0_schluesselpruef(code, status, c.mode, 0, 0, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(code, c.describes ? B_String(u"Inland").padded(20) : u"A");

    const auto expectOutcome = [&](short outcome, bool alerts, const char* message) {
      press(alerts ? "enter" : "");
      EXPECT_EQ(check(u"B", c.mode), outcome);
      EXPECT_THAT(lastScreen(), HasSubstr(alerts ? message : ""));
    };
    expectOutcome(1, c.alertsOnKey, kUnknownKey);
    failCall(1, btr::kFileMissing);
    expectOutcome(-1, c.alertsOnFile, kMissingFile);
    failCall(1, btr::kIncompatibleMode);
    expectOutcome(85, c.alertsOnFile, kLockedFile);
  }
}

TEST_F(Vat, AnErrorInTheCheckNeverReadsAsValid) {
  givenKeys(1);
  press("enter enter");
  failCall(1, 2);
  EXPECT_EQ(check(u"K01"), -1);
  failCall(2, 2);
  EXPECT_EQ(check(u"K01"), -1);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{102, 403053020, 0, 756},
                                         ShownError{102, 403053020, 51000, 797}));
}

TEST_F(Vat, TheRateIsLookedUpByTheFirstThreeCharacters) {
  EXPECT_EQ(lookUp(u"A"), u"old|old");
  givenRates({rate(u"A", 1600, u"voll"), rate(u"CH1", 810), rate(u"V", -700), rate(u"W", -5)});
  EXPECT_EQ(lookUp(u"V"), u"-7|" + B_Space(20));
  EXPECT_EQ(lookUp(u"W"), u"-0.05|" + B_Space(20));
  EXPECT_EQ(lookUp(u"A"), u"16|voll" + B_Space(16));
  EXPECT_EQ(lookUp(u"CH1XY"), u"8.1|" + B_Space(20));
  EXPECT_EQ(lookUp(u"CH"), u"0|");

  press("enter");
  failCall(1, btr::kFileLocked);
  EXPECT_EQ(lookUp(u"A"), u"old|old");
  EXPECT_THAT(lastScreen(), HasSubstr(kLockedFile));
}

TEST_F(Vat, AnOverlongRecordPassesTheCheckButGivesNoRate) {
  givenRates({rate(u"A") + u"more"});
  EXPECT_EQ(check(u"A"), 0);
  press("enter enter");
  EXPECT_EQ(lookUp(u"A"), u"old|old");
  failCall(1, 2);
  lookUp(u"A");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{122, 403053030, 5000, 962},
                                         ShownError{102, 403053030, 2000, 906}));
}

TEST_F(Vat, TheTablePagesByFifteenAndBeepsAtItsEnds) {
  givenKeys(35);
  press("down pgup pgdn pgdn end pgdn pgup end enter");
  choose();
  EXPECT_THAT(highlights(),
              ElementsAre("K01", "K02", "K01", "K16", "K31", "K35", "K31", "K16", "K30"));
  EXPECT_THAT(screens()[4], Not(HasSubstr("K30")));
  EXPECT_EQ(beeps(), 2);
  EXPECT_EQ(args(1), cell(u"K30"));
  EXPECT_EQ(key, u"ENTER");
}

TEST_F(Vat, PagingBackReachesTheKeysBeforeTheSearchText) {
  givenKeys(20);
  press("pgup end esc");
  choose(u"K04");
  EXPECT_THAT(highlights(), ElementsAre("K04", "K01", "K15"));
  EXPECT_EQ(args(1), u"");

  press("esc");
  choose(u"Z");
  EXPECT_THAT(highlights(), ElementsAre("K01"));
}

TEST_F(Vat, ATurnThatFindsNoKeyLeftKeepsThePageAndBeepsUnderTheLabelOfItsKey) {
  const auto keys = [](int from, int to) {
    std::vector<B_String> numbers;
    for (int i = from; i <= to; ++i) numbers.push_back(numbered(u"K", i));
    return numbers;
  };
  const struct {
    std::string presses;
    int afterKeys;
    std::vector<B_String> deleted;
    std::vector<std::string> highlights;
    std::int32_t label;
    B_String chosen;
  } cases[] = {
      {"pgdn enter", 0, keys(16, 20), {"K01", "K01"}, 11200, cell(u"K01")},
      {"pgdn pgup enter", 1, keys(1, 20), {"K01", "K16", "K16"}, 11100, cell(u"K16")},
  };
  for (const auto& c : cases) {
    givenKeys(20);
    std::int32_t label = 0;
    meanwhileAfter(c.afterKeys, [&] {
      deleteRecords("../firma/STAMSTEU.DAT", c.deleted);
      meanwhile([&] { label = B_get_errorline(); });
    });
    press(c.presses);
    const int beepsBefore = beeps();
    choose();
    EXPECT_EQ(highlights(), c.highlights);
    EXPECT_EQ(beeps() - beepsBefore, 1);
    EXPECT_EQ(label, c.label);
    EXPECT_EQ(args(1), c.chosen);
    EXPECT_EQ(key, u"ENTER");
  }
}

TEST_F(Vat, TheTextModeAddsTheDescription) {
  givenRates({rate(u"A1", 700, fromUtf8("ermäßigt"))});
  key = u"TeXt";
  press("f10");
  choose();
  EXPECT_EQ(args(1), cell(u"A1") + u"|" + cell(fromUtf8("ermäßigt")));
  EXPECT_EQ(key, u"F10");
}

TEST_F(Vat, WithoutAListTheArgumentsStay) {
  press("enter enter enter");
  choose();
  givenRates({});
  choose();
  failCall(1, btr::kIncompatibleMode);
  choose();
  EXPECT_THAT(screens(),
              ElementsAre(HasSubstr(kNoData), HasSubstr(kNoData), HasSubstr(kLockedFile)));

  givenKeys(3);
  press("enter enter");
  failCall(1, 2);
  choose();
  failCall(8, 2);
  choose();
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{102, 403053000, 10000, 284},
                                         ShownError{102, 403053000, 12000, 373}));
  EXPECT_EQ(args(1), u"before");
  EXPECT_EQ(key, u"before");
}

}  // namespace
}  // namespace z6hi
