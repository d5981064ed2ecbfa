/*
 * Tests two lists: a fixed choice of delivery kinds, and delivery standards read from a file and
 * shown fifteen to a page. Queued keys drive each call, and the number, texts and closing key it
 * returned are then compared. For the standards args(0) works both ways: it brings in the number
 * of the caller's standard and takes out the chosen one. Errors of the standards list escape to
 * the caller.
 */
#include "Z6Hi/commercial/HILIESTD.h"
#include "Z6Hi/commercial/delivery_kinds.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using DeliveryKinds = LibraryTest;

TEST_F(DeliveryKinds, AChoiceGivesItsNumberAndACancelKeepsTheResult) {
  B_String key;
  B_String result;
  // The list is circular: the first up goes from kind 1 to kind 4, the second to 3. Pgdn changes
  // nothing.
  press("up up pgdn enter");
  P_ChooseLieferart(10, 3, key, result);
  EXPECT_THAT(highlights(),
              ElementsAre("1 in der Fertigung montiert", "4 lose mitgeliefert",
                          "3 auf fremder Baustelle montiert", "3 auf fremder Baustelle montiert"));
  EXPECT_THAT(lastScreen(), HasSubstr("Lieferart wählen"));

  press("esc");
  P_ChooseLieferart(10, 3, key, result);
  EXPECT_EQ(result, cell(u"3"));
  EXPECT_EQ(key, u"ESC");
  EXPECT_TRUE(hasListAt(10, 3));
}

class DeliveryStandards : public LibraryTest {
 protected:
  static constexpr char kFile[] = "LIEFSTD0.INT";

  // S01, S02, ... with the long texts L01, L02, ...
  void givenStandards(int count) {
    std::vector<B_String> records;
    for (int i = 1; i <= count; ++i) {
      records.push_back(makeRecord(100, {{1, numbered(u"S", i)}, {16, numbered(u"L", i)}}));
    }
    givenRecordFile(kFile, records);
  }

  void choose() { P_hiliefstd(10, 3, args, key, text); }

  // Element 0 is the number of the standard and element 1 its short text; the long text has a
  // parameter of its own.
  B_Array<B_String> args = B_Array<B_String>::from(0, {u"", u"before"});
  B_String key = u"before";
  B_String text = u"before";
};

TEST_F(DeliveryStandards, OnlyPagingBackGoesToTheTopAtTheEnd) {
  givenStandards(17);
  // Pgup on the first page goes from S15 up to S01, while pgdn on the last page stays on S17. Each
  // of these two beeps.
  press("end pgup down pgdn end pgdn enter");
  choose();
  EXPECT_THAT(highlights(), ElementsAre("S01", "S15", "S01", "S02", "S16", "S17", "S17"));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("▼"), Not(HasSubstr("S03"))));
  EXPECT_EQ(beeps(), 2);
  EXPECT_TRUE(hasListAt(10, 3));
  EXPECT_THAT(args, ElementsAre(cell(u" 17"), cell(u"S17")));
  EXPECT_EQ(text, B_String(u"L17").padded(30));
}

TEST_F(DeliveryStandards, ACancelGivesTheLongTextOfTheCallersStandardIfThereIsOne) {
  givenStandards(15);
  // The number is rounded: 2.5 gives the third record and 0.4 becomes 0. With 15 records, 0, -1
  // and 16 name no standard and leave the text alone.
  for (const auto& [number, expected] : {std::pair{u"2.5", u"L03"},
                                         {u"15", u"L15"},
                                         {u"", u"before"},
                                         {u"0.4", u"before"},
                                         {u"-1", u"before"},
                                         {u"16", u"before"}}) {
    args(0) = number;
    text = u"before";
    press("pgdn esc");
    choose();
    EXPECT_THAT(args, ElementsAre(number, u""));
    EXPECT_EQ(text.rTrim(), expected);
  }
  EXPECT_THAT(lastScreen(), Not(HasSubstr("▼")));
  // One beep for each of the six cases, since 15 standards fill a single page and pgdn has nowhere
  // to go.
  EXPECT_EQ(beeps(), 6);
}

TEST_F(DeliveryStandards, HalfARecordCountsAndLessIsAnEmptyFile) {
  givenStandards(1);
  // A record takes 200 bytes in the file. 99 bytes are less than half of one and count as none;
  // the 300 bytes below are one and a half and count as two.
  std::filesystem::resize_file(fileNamed(kFile), 99);
  press("enter");
  choose();
  EXPECT_THAT(lastScreen(), HasSubstr("keine Lieferstandards"));
  EXPECT_THAT((std::vector{args(1), key, text}), testing::Each(u"before"));

  givenStandards(2);
  std::filesystem::resize_file(fileNamed(kFile), 300);
  press("end enter");
  choose();
  EXPECT_EQ(args(1), cell(u"S02"));
}

TEST_F(DeliveryStandards, ErrorsReachTheCallerWithTheFileClosed) {
  expectEscaping(53, 403039000, [&] { choose(); });
  // Thirty standards are the most the list can hold; one more raises error 9.
  givenStandards(31);
  expectEscaping(9, 403039000, [&] { choose(); });
  givenStandards(30);
  // This call comes after the choice, so args(1) already holds S30 when the error reaches the
  // caller.
  planFault({.among = Call::plainFile, .nth = 33});
  press("pgdn end enter");
  expectEscaping(57, 403039000, [&] { choose(); });
  EXPECT_EQ(args(1), cell(u"S30"));
}

}  // namespace
}  // namespace z6hi
