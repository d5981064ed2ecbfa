/*
 * Tests the choice and lookup of a document's kind and of its sort state. The call key selects the
 * mode: F1 opens a list, while the other keys used here just look up the text for the number
 * passed in. The helpers return the number as the call left it and reset text before each call, so
 * an untouched text shows as "before". The two coordinates live in the fixture and carry over from
 * one call to the next.
 */
#include "Z6Hi/commercial/HITXTAVW.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class DocumentKinds : public LibraryTest {
 protected:
  // The content of a fixed-length string that was never assigned; it comes back when a number
  // leads to a row without a text.
  static B_String unfilled() { return B_Repeat(50, 0); }

  short askKind(short kind, const B_String& callKey, const B_String& program = {}) {
    text = u"before";
    P_avwbelegart(kind, text, callKey, first, second, key, program);
    return kind;
  }

  short askState(short kind, short state, const B_String& callKey) {
    text = u"before";
    P_avwsortierstatus(kind, state, text, callKey, first, second, key);
    return state;
  }

  std::vector<int> position() const { return {first, second}; }

  B_String text;
  B_String key = u"before";
  short first = 10;
  short second = 0;
};

TEST_F(DocumentKinds, ALookupChangesOnlyTheText) {
  EXPECT_EQ(askKind(3, u"ENTER"), 3);
  EXPECT_EQ(text, B_String(u"Lieferschein").padded(20));
  for (const short kind : {0, 7}) {
    EXPECT_EQ(askKind(kind, u""), kind);
    EXPECT_EQ(text, u"before");
  }
  EXPECT_EQ(askState(1, 2, u"F2"), 2);
  EXPECT_THAT(position(), ElementsAre(10, 0));
  EXPECT_EQ(key, u"before");
  EXPECT_EQ(layer().dialogCount(), 0);
}

TEST_F(DocumentKinds, TwoProgramsAreNotOfferedTheLastKind) {
  // The program name is compared exactly: with a trailing blank PERSREG is no longer recognised,
  // and all six kinds are offered.
  for (const auto& [program, last] :
       {std::pair{u"PERSREG", 5}, {u"ORDVIEWR", 5}, {u"PERSREG ", 6}}) {
    press("end enter");
    EXPECT_EQ(askKind(1, u"F1", program), last);
  }
  EXPECT_EQ(text, cell(u"Gutschrift"));
  EXPECT_EQ(key, u"ENTER");
}

TEST_F(DocumentKinds, ACancelNamesTheCallersKind) {
  // The row reached with down does not count after a cancel. Kind 6 keeps its name although this
  // program is not offered it, 0 becomes 1, and 7 and 21 keep their number but have no text.
  const struct {
    short before, after;
    B_String text;
  } cases[] = {{6, 6, cell(u"Gutschrift")},
               {0, 1, cell(u"Angebot")},
               {7, 7, unfilled()},
               {21, 21, unfilled()}};
  for (const auto& cancel : cases) {
    press("down esc");
    EXPECT_EQ(askKind(cancel.before, u"F1", u"PERSREG"), cancel.after);
    EXPECT_EQ(text, cancel.text);
  }
}

TEST_F(DocumentKinds, AListExchangesItsCoordinatesAndThenFillsInDefaults) {
  press("esc esc esc");
  askKind(1, u"F1");
  // 10 and 0 are exchanged to 0 and 10, and then the 0 is replaced by the default 45. The next
  // call just exchanges the pair back, as neither is 0.
  EXPECT_THAT(position(), ElementsAre(45, 10));
  askState(1, 1, u"F1");
  EXPECT_THAT(position(), ElementsAre(10, 45));
  first = second = 0;
  askState(1, 1, u"F1");
  EXPECT_THAT(position(), ElementsAre(40, 5));
  EXPECT_TRUE(hasListAt(40, 5));
}

TEST_F(DocumentKinds, TheSortStateListReturnsItsCursorRowEvenOnACancel) {
  // The number of rows for the kinds 1 to 6. End moves to the last row, and its number replaces
  // the 41 passed in: 7 for kind 1.
  for (short kind = 1; const int rows : {7, 11, 3, 3, 5, 3}) {
    press("end esc");
    EXPECT_EQ(askState(kind++, 41, u"F1"), rows);
    EXPECT_EQ(text, cell(u"alle Belege"));
  }
  EXPECT_EQ(key, u"ESC");
}

TEST_F(DocumentKinds, ASortStateCodeIsLookedUpInTheRowsOfItsKind) {
  // The same code reads differently by kind: 2 is "kalkuliert" for kind 1 and "gedruckt" for kind
  // 3. A code that the kind lacks leaves the text alone, but 73 for kind 1 leads to an unfilled
  // row.
  const struct {
    short kind, code;
    B_String text;
  } cases[] = {
      {1, 2, cell(u"kalkuliert")},
      {3, 2, cell(u"gedruckt")},
      {1, 9, cell(u"abgelehnt")},
      {5, 9, cell(u"Ware eingegangen")},
      {2, 9, u"before"},
      {2, 43, cell(fromUtf8("teilweise bestätigt"))},
      {5, 43, u"before"},
      {2, 61, cell(u"geliefert")},
      {2, 73, cell(u"teilweise berechnet")},
      {1, 73, unfilled()},
      {2, 4, u"before"},
  };
  for (const auto& lookup : cases) {
    askState(lookup.kind, lookup.code, u"");
    EXPECT_EQ(text, lookup.text) << "kind " << lookup.kind << ", code " << lookup.code;
  }
}

TEST_F(DocumentKinds, AnUnknownKindHasNoSortStates) {
  expectEscaping(9, 403078010, [&] { askState(0, 1, u""); });
  expectEscaping(9, 403078010, [&] { askState(7, 1, u"F1"); });
  EXPECT_EQ(B_erl(), 2500);
  EXPECT_EQ(text, u"before");
}

}  // namespace
}  // namespace z6hi
