#include "Z6Hi/commercial/HIPFTEXT.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

using testing::ContainsRegex;

class StandardTexts : public LibraryTest {
 protected:
  B_String choose(const std::string& keys, short mode, B_String choice = {}, short tickAll = 0) {
    press(keys);
    P_hipftext(10, 3, key, kind, mode, tickAll, choice);
    return choice;
  }

  static B_String codesUpTo(int last) {
    B_String codes;
    for (int number = 1; number <= last; ++number) codes += u"T" + B_Str(number).trim() + u"|";
    return codes;
  }

  B_String kind = u"H";
  B_String key;
};

TEST_F(StandardTexts, KindAndLicenceDecideTitleAndEntries) {
  const struct {
    B_String kind, version;
    const char *title, *first, *last;
  } cases[] = {{u"h", u"HU", "texte Holz", "T1 Holzart", "T27 Aluminium-Vorsatzschale"},
               {u"H", u"HK", "texte Holz", "T1 Holzart", "T26 Zierfräsung"},
               {u"k", u"HU", "texte Kunststoff", "T1 Werkstoff", "T21 Verbreiterung"},
               {u"A", u"", "texte Aluminium", "T1 Werkstoff", "T21 Verbreiterung"},
               {u"HA", u"U", "Standardtexte\n", "T1 Werkstoff", "T21 Verbreiterung"}};
  for (const auto& expected : cases) {
    kind = expected.kind;
    context().GetVersionS() = expected.version;
    EXPECT_EQ(choose("end pgdn end esc", 0, u"T5"), u"");
    EXPECT_THAT(highlights(),
                ElementsAre(expected.first, "T15 Farbe innen", "T16 Fensterbank", expected.last));
    EXPECT_THAT(lastScreen(), HasSubstr(expected.title));
    EXPECT_EQ(kind, expected.kind.uCase());
  }
}

TEST_F(StandardTexts, SingleChoiceReturnsTheCodeCellAndIgnoresTheTickKeys) {
  EXPECT_EQ(choose("pgup pgdn down pgdn space f7 f8 f10", 0), cell(u"T17"));
  EXPECT_EQ(key, u"F10");
  EXPECT_EQ(beeps(), 2);
  EXPECT_THAT(lastScreen(),
              AllOf(HasSubstr("Seite 2-2"), Not(HasSubstr("Markiert")), Not(HasSubstr("F7="))));
}

TEST_F(StandardTexts, AnEarlierChoiceIsShownAndEditedByWholeCodes) {
  EXPECT_EQ(choose("space end pgdn down space enter", 1, u"   3|T11|T15|T17|"),
            u"   3|T11|T15|T1|");
  EXPECT_THAT(highlights(), ElementsAre("T1 Holzart", "X T1 Holzart", "X T15 Farbe innen",
                                        "T16 Fensterbank", "X T17 Rollladen", "T17 Rollladen"));
  EXPECT_THAT(screens()[1], ContainsRegex("Seite 1-2 .*:   4/  26"));
  // Row 15 is blank on the second page, and T26 stands where the ticked T11 stood.
  EXPECT_THAT(lastScreen(), Not(HasSubstr("X")));
}

TEST_F(StandardTexts, KeysAndButtonsTickAllOrNone) {
  EXPECT_EQ(choose("enter", 1, u"   0|", 1), u"  26|" + codesUpTo(26));
  EXPECT_EQ(choose("enter", 1, u"   1|T2|", 1), u"   1|T2|");
  EXPECT_EQ(choose("down f7 space enter", 1), u"  25|" + codesUpTo(26).midB(4));
  EXPECT_EQ(choose("pgdn down f8 space enter", 1, {}, 1), u"   1|T16|");
  EXPECT_EQ(choose("click:F7= enter", 1), u"  26|" + codesUpTo(26));
  EXPECT_EQ(choose("click:F8= enter", 1, {}, 1), u"   0|");
  EXPECT_EQ(choose("f7 alt+f4", 1), u"");
}

TEST_F(StandardTexts, AChoiceTooShortForATickListTicksNothing) {
  for (const B_String choice : {u"", u"3", u"        "}) {
    EXPECT_EQ(choose("enter", 1, choice), u"   0|");
  }
}

TEST_F(StandardTexts, CountingTicksAllOnlyInModeOneAndLeavesTheKindsCase) {
  short entries = 0;
  short ticked = 0;
  B_String choice = u" 2.6|";
  P_wasistangext(15, 2, entries, ticked, 2, 1, choice, u"H");
  EXPECT_EQ(std::tuple(entries, ticked, choice), std::tuple(26, 3, u" 2.6|"));
  P_wasistangext(15, 2, entries, ticked, 1, 1, choice, u"h");
  EXPECT_EQ(std::tuple(entries, ticked, choice), std::tuple(21, 21, u"  21|" + codesUpTo(21)));
}

TEST_F(StandardTexts, ErrorsReachTheHost) {
  planFault({.among = Call::text, .nth = 2});
  expectEscaping(kDeviceError, 403056000, [&] { choose("", 1); });

  B_Array<button> tooFew(1, 4);
  expectEscaping(kIndexOutOfRange, 403056020, [&] {
    P_zusatzknoepfe(0, 15, tooFew, B_Array<liste>(0, 2), B_Array<frmdw0hidir01>(1, 1));
  });
}

}  // namespace
}  // namespace z6hi
