/*
 * Follows timber numbers from the catalogue file, through sorting and removal of doubles, to the
 * comparison with the stock file and the list on screen. The steps share list and count, whose
 * upper bound and value must stay equal, while block carries the state of the stock file from call
 * to call. Some tests run one step on its own; those that call choose see the steps joined. Files
 * are written anew within a test to vary the input.
 */
#include "Z6Hi/construction/HIKANTEL.h"
#include "basis/B_Error.h"
#include "platform/records/record_manager.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class TimberNumbers : public LibraryTest {
 protected:
  struct Catalogued {
    B_String number;
    B_String code{};
    float first = 0;
    float second = 0;
  };

  template <class Number>
  static B_String image(Number number) {
    return textOf(bufferOf(number));
  }

  // Record 1 holds the bounds and the entries follow from record 2. Reading runs from record start
  // to record end + 1: bounds 3 and 6 take records 3 to 7.
  void givenCatalogue(const std::vector<Catalogued>& entries, short start, short end) {
    std::vector<B_String> records = {makeRecord(230, {{31, image(start)}, {33, image(end)}})};
    for (const Catalogued& entry : entries) {
      records.push_back(makeRecord(230, {{1, entry.code},
                                         {76, entry.number},
                                         {94, image(entry.first)},
                                         {96, image(entry.second)}}));
    }
    givenRecordFile("KANTKAT.STD", records);
  }
  void givenCatalogue(const std::vector<Catalogued>& entries) {
    // The last of n entries is record n + 1, so the end bound is n.
    givenCatalogue(entries, 2, static_cast<short>(entries.size()));
  }

  // The kind letter and the number, then characters 13 to 28 of the key.
  static B_String stockKey(const B_String& start, const B_String& rest = u"0001") {
    return start.padded(12) + rest.rightAligned(16);
  }
  void givenStock(const std::vector<B_String>& keys, const std::string& segments = "1-28") {
    givenKeyedFile("KANTREST.DTA", {"1-1, duplicates", segments}, keys);
  }

  void givenList(const std::vector<Catalogued>& entries) {
    givenCatalogue(entries);
    ASSERT_EQ(read(), 0);
  }

  short read() {
    short error = 99;
    P_leseallekantelnr(error, list, count);
    return error;
  }
  void compare() { P_vergleichemitbestandsdatei(list, count, block); }
  void choose() { P_hikantel(3, 10, key, result, 0, block); }

  // Each entry as number/code/marks.
  std::string listed() const {
    // Also checks that the array was resized along with the count.
    EXPECT_EQ(list.uBound(), count);
    B_String text;
    for (const kantellisttype& entry : list) {
      text += entry.number.str().rTrim() + u"/" + entry.code.str().rTrim() + u"/" +
              entry.inCatalogue + entry.inStock + u";";
    }
    return platform::toUtf8(text);
  }

  B_Array<kantellisttype> list{1, 1};
  short count = 1;
  B_String block;
  B_String key = u"before";
  B_Array<B_String> result = B_Array<B_String>::from(1, {u"before"});
};

TEST_F(TimberNumbers, TheFirstOfNeighboursIsReadAndTheLastOfASortedRunSurvives) {
  // A/2 is dropped because the blank entry between is skipped, which makes it a neighbour of A/1.
  // A/4 follows B and is therefore kept until the doubles are removed.
  givenCatalogue({{u"before"}, {u"A", u"1"}, {u""}, {u"A", u"2"}, {u"B"}, {u"A", u"4"}, {u"past"}},
                 3, 6);
  EXPECT_EQ(read(), 0);
  EXPECT_EQ(listed(), "A/1/X ;B//X ;A/4/X ;");
  P_sortierekantelnr(list, count);
  EXPECT_EQ(listed(), "A/1/X ;A/4/X ;B//X ;");
  // Doubles are found only side by side, so the sort has to come first. Being stable, it leaves
  // A/4 behind A/1, and the last one wins.
  P_loeschedoppeltekantelnr(list, count);
  EXPECT_EQ(listed(), "A/4/X ;B//X ;");
}

TEST_F(TimberNumbers, TheSortIsStableGoesByCodePageAndStopsAtTheCount) {
  // Ö is code 153 and ß 225, but the character that holds Ö is the greater one.
  const B_String numbers[] = {fromUtf8("ß"), fromUtf8("Ö"), u"Z"};
  list.redim(1, 91);
  for (int i = 0; i < 90; ++i) {
    list(i + 1).number = numbers[i % 3];
    list(i + 1).code = numbered(u"", i);
  }
  // Lies beyond the count of 90 and would move to the front if the sort went by the array's bound.
  list(91).number = u"A";
  P_sortierekantelnr(list, 90);
  for (int i = 0; i < 90; ++i) {
    // Thirty of each number come out as Z, Ö, ß, each group in its old order. Position 31 (i = 30)
    // is the first Ö, with code 1, and position 32 has code 4.
    EXPECT_EQ(list(i + 1).code.str().rTrim(), numbered(u"", 2 - i / 30 + 3 * (i % 30)));
  }
  EXPECT_EQ(list(91).number.str().rTrim(), u"A");
  // A count above the bound of 91 must raise error 9 instead of reaching past the array.
  expectEscaping(9, 403026030, [&] { P_sortierekantelnr(list, 92); });
}

TEST_F(TimberNumbers, AFailedReadGivesItsErrorAndKeepsWhatWasTaken) {
  EXPECT_EQ(read(), 53);
  givenCatalogue({{u"A"}, {u"B"}});
  planFault({.nth = 2});
  EXPECT_EQ(read(), 57);
  EXPECT_EQ(count, 1);
  // The fourth file call is the one that would read B, so A has already been taken and stays.
  planFault({.nth = 4});
  EXPECT_EQ(read(), 57);
  EXPECT_EQ(listed(), "A//X ;");
  givenCatalogue({{u"A"}}, 0, 1);
  EXPECT_EQ(read(), 63);
}

TEST_F(TimberNumbers, TheStockMarksAndAppendsEachNumberOnce) {
  // Only keys with the letter H count. H alone gives a blank number, and the two HB and three HC
  // keys each stand for one number.
  givenStock({stockKey(u"GB"), stockKey(u"H"), stockKey(u"HB"), stockKey(u"HB", u"9999"),
              stockKey(u"HC"), stockKey(u"HC", u"X0001"), stockKey(u"HC", u"Y0001"),
              stockKey(u"HE"), stockKey(u"KD")});
  // The second round gets the block that the first handed back.
  for (int round = 0; round < 2; ++round) {
    givenList({{u"B"}, {u"D"}});
    compare();
    EXPECT_EQ(listed(), "B//XX;D//X ;// X;C// X;E// X;");
    EXPECT_EQ(block, B_Space(128));
  }
}

TEST_F(TimberNumbers, TheCallersStockFileStaysOpen) {
  givenKeyedFile("OWN.DTA", {"1-1, duplicates", "1-28"}, {stockKey(u"HB")});
  B_String name = pathOf("OWN.DTA");
  // An open file in block makes the comparison use OWN.DTA; no KANTREST.DTA exists here. The close
  // at the end succeeds only if the comparison left the file open.
  P_btrvfar(btr::kOpen, block, {}, name, 0);
  givenList({{u"A"}, {u"B"}});
  compare();
  EXPECT_EQ(listed(), "A//X ;B//XX;");
  EXPECT_EQ(P_btrvfar(btr::kClose, block, {}, name, 0).status, 0);
}

TEST_F(TimberNumbers, AStockFailureLeavesTheListAsFarAsItGot) {
  givenStock({stockKey(u"HA"), stockKey(u"HB")});
  const struct {
    int call;
    short status;
    const char* expected;
  } cases[] = {{1, 85, "B//X ;"}, {2, 4, "B//X ;"}, {3, 2, "B//X ;A// X;"}};
  // Call 1 opens the file, call 2 fetches the first key and call 3 the next. When call 3 fails, A
  // is already appended but B has not been marked yet.
  for (const auto& failure : cases) {
    givenList({{u"B"}});
    planFault({.among = Call::keyedFile, .nth = failure.call, .status = failure.status});
    compare();
    EXPECT_EQ(listed(), failure.expected);
  }
}

TEST_F(TimberNumbers, NeitherALongerStockKeyNorAFullListRunsAway) {
  // This key has 32 characters instead of 28. Stepping on to the next number must get past it, or
  // A would be found again and again.
  givenStock({stockKey(u"HA", u"X0001") + u"more"}, "1-32");
  givenList({{u"B"}});
  compare();
  EXPECT_EQ(listed(), "B//X ;A// X;");

  // 32767 is the greatest short, so there is no room to append A; the count must not wrap to a
  // negative value.
  count = 32767;
  list.redim(1, count);
  expectEscaping(9, 403026040, [&] { compare(); });
  EXPECT_EQ(count, 32767);
}

TEST_F(TimberNumbers, TheScreenShowsTheJoinedListInOrder) {
  // The two D entries are not neighbours in the file, so it takes the sort and the removal of
  // doubles to leave NEW alone. The leading blank puts B first, and the result comes back without
  // it.
  givenCatalogue({{u"D", u"OLD"}, {u" B", u"KKK", 3, 2.5F}, {u"D", u"NEW", 0, -7}});
  givenStock({stockKey(u"H B"), stockKey(u"HC")});
  press("down down down enter");
  choose();
  EXPECT_THAT(highlights(),
              ElementsAre("B KKK 2.5 3.0 X X", "C X", "D NEW -7.0 X", "B KKK 2.5 3.0 X X"));
  EXPECT_EQ(result(1), u"B");
  EXPECT_EQ(key, u"ENTER");
  EXPECT_TRUE(hasListAt(10, 3));
}

TEST_F(TimberNumbers, APagingKeyGoesToTheTopRowAndBeepsAtTheEnds) {
  std::vector<Catalogued> entries;
  for (int i = 1; i <= 17; ++i) entries.push_back({numbered(u"K", i)});
  givenCatalogue(entries);
  // The first pgup and the last pgdn cannot turn the page; they beep and move the cursor to the
  // top row, from K15 to K01 and from K17 to K16.
  press("end pgup pgdn end pgdn esc");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("K01 X", "K15 X", "K01 X", "K16 X", "K17 X", "K16 X"));
  // Page two has only two rows, and K03 would be left over in the third if the old page were not
  // cleared.
  EXPECT_THAT(lastScreen(), Not(HasSubstr("K03")));
  EXPECT_EQ(beeps(), 2);
  EXPECT_EQ(result(1), u"");

  // With no element to store the choice in, enter raises error 9, and the second enter answers its
  // message.
  result.erase();
  press("pgup enter enter");
  choose();
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 403026000, 80250}));
}

TEST_F(TimberNumbers, WithoutACatalogueTheStockIsNotShown) {
  givenStock({stockKey(u"HA")});
  for (int round = 0; round < 2; ++round) {
    press("enter");
    choose();
    EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
    // The second round has a catalogue, but one whose bounds 2 and 0 take in no record.
    givenCatalogue({{u"A"}}, 2, 0);
  }
  EXPECT_EQ(result(1), u"before");
  EXPECT_EQ(key, u"before");
}

TEST_F(TimberNumbers, TheEntryIsMarkedBeforeTheSetUp) {
  std::vector<std::int32_t> labels;
  basis::watchLineLabels([&](std::int32_t label) { labels.push_back(label); });
  press("enter");
  choose();
  // The watcher refers to the local labels, so it must be removed before they go out of scope.
  basis::watchLineLabels({});
  EXPECT_THAT(labels, ElementsAre(80210, 80270));
}

}  // namespace
}  // namespace z6hi
