/*
 * Checks choosing a printer from a record file and looking up a printer's name by its number. The
 * keys are queued before the chooser runs, because it reads them while its dialog is open. Its
 * results land in the fixture's args and key, so a second run in the same test starts from what
 * the first one left.
 */
#include "Z6Hi/system/HIDRUCK0.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class Printers : public LibraryTest {
 protected:
  // P01, P02, ..., followed by `tail`.
  void givenPrinters(int count, const B_String& tail = {}) const {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) {
      // The signs at 13 and 44 frame the 30 places of the name, 14 to 43, so a read that is one
      // place off would show.
      records.push_back(makeRecord(197, {{13, u"<"}, {14, numbered(u"P", i)}, {44, u">"}}));
    }
    records.push_back(tail);
    givenRecordFile("DRUCKER1.INT", records);
  }

  void choose(const std::string& keys) {
    press(keys);
    P_hidruck0(5, 20, args, key);
  }

  static std::pair<B_String, int> nameOf(short number) {
    short status = 7;
    const B_String name = F_hidruck0_sgebedruckerbez(number, status);
    return {name, status};
  }

  // What a lookup gives for a number without a printer. The status goes in as 7, so the -1 has
  // really been set.
  const std::pair<B_String, int> none{u"", -1};
  B_Array<B_String> args = B_Array<B_String>::from(0, {u"zero", u"one"});
  B_String key = u"before";
};

TEST_F(Printers, OnlyTheFirstNineAreOffered) {
  givenPrinters(12);
  choose("pgdn end f10");
  EXPECT_THAT(args, ElementsAre(u"9", cell(u"P09")));
  EXPECT_EQ(key, u"F10");
  EXPECT_EQ(nameOf(9), std::pair(B_String(u"P09"), 0));
  EXPECT_EQ(nameOf(10), none);
  EXPECT_EQ(nameOf(0), none);
}

TEST_F(Printers, ARecordCutShortDoesNotCountAndCancelEmptiesTheResults) {
  givenPrinters(3, B_Repeat(50, 'x'));
  choose("end esc");
  EXPECT_THAT(highlights(), ElementsAre("1 P01", "3 P03"));
  EXPECT_THAT(args, ElementsAre(u"", u""));
  EXPECT_EQ(nameOf(4), none);
}

TEST_F(Printers, AMissingFileHasNoDataAndIsNotCreated) {
  choose("enter");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  EXPECT_THAT(args, ElementsAre(u"zero", u"one"));
  EXPECT_EQ(key, u"before");
  EXPECT_EQ(nameOf(1), none);
  EXPECT_FALSE(exists(fileNamed("DRUCKER1.INT")));
}

TEST_F(Printers, OnlyError202IsRetriedAndThreeTimesAtMost) {
  givenPrinters(2);
  // Three faults use up three tries and the fourth succeeds: three enters close the messages, then
  // down and enter take printer 2.
  planFault({.among = Call::plainFile, .times = 3, .error = 202});
  choose("enter enter enter down enter");
  EXPECT_EQ(errorsShown(), std::vector(3, ShownError{202, 403014000, 1200}));
  EXPECT_EQ(args(0), u"2");

  // Here the fault lasts, so the first try and three repeats give four messages before the lookup
  // gives up.
  planFault({.among = Call::plainFile, .nth = 2, .times = 100, .error = 202});
  press("enter enter enter enter");
  EXPECT_EQ(nameOf(1), none);
  EXPECT_EQ(errorsShown(), std::vector(4, ShownError{202, 403014010, 1300}));

  // Any other error ends the choice after one message and leaves the earlier results in place.
  planFault({.among = Call::plainFile, .nth = 4});
  choose("esc");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{57, 403014000, 1200}));
  EXPECT_EQ(std::pair(args(0), key), std::pair(B_String(u"2"), B_String(u"ENTER")));
}

}  // namespace
}  // namespace z6hi
