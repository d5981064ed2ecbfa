/*
 * Drives two selection lists, one for the way an article is copied and one for exchange codes, and
 * checks what they write back into the argument array and the key. Keys are queued with press
 * before the call that consumes them, and the screen, highlights and errors are read afterwards.
 * The copy list lets an error escape to its caller, while the exchange list shows it in a box.
 */
#include "Z6Hi/commercial/HIARTKOU.h"
#include "Z6Hi/commercial/HISTDSZT.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class ArticleChoices : public LibraryTest {
 protected:
  static short numberOfMode(const B_String& text) {
    short number = 0;
    P_hiartvwcopyuebertexttozahl(text, number);
    return number;
  }

  // The copy list returns its text in element 1 and takes a heading and a title of the caller's
  // from 0 and 2; the exchange list returns its code in element 0.
  B_Array<B_String> parameter = B_Array<B_String>::from(0, {u" ", u"before", u""});
  B_String key = u"before";
};

TEST_F(ArticleChoices, ACopyModeComesBackTrimmedWithAnEmptyKey) {
  press("down down enter");
  P_hiartvwcopyueber(3, 10, parameter, key);
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Artikel kopieren"), HasSubstr("Kopierart")));
  EXPECT_THAT(parameter, ElementsAre(u" ", fromUtf8("nur Preise übernehmen"), u""));
  EXPECT_EQ(key, u"");

  parameter(0) = u"Eigener Kopf";
  parameter(2) = u"Eigener Titel";
  press("esc");
  P_hiartvwcopyueber(3, 10, parameter, key);
  EXPECT_THAT(lastScreen(), testing::ContainsRegex("Eigener Titel.*Eigener Kopf"));
  EXPECT_EQ(parameter(1), u"");
  EXPECT_EQ(key, u"ESC");
  EXPECT_TRUE(hasListAt(10, 3));

  parameter.redim(0, 1);
  expectEscaping(9, 401002000, [&] { P_hiartvwcopyueber(3, 10, parameter, key); });
}

TEST_F(ArticleChoices, CopyModesAndTheirNumbersTranslateBothWays) {
  B_String text;
  P_hiartvwcopyueberzahltotext(4, text);
  EXPECT_EQ(text, B_String(u"bei jedem Artikel fragen").padded(27));
  EXPECT_EQ(numberOfMode(text), 4);
  // The leading blank is not trimmed away, so the text matches none of the modes 1 to 4 and gives
  // 5.
  EXPECT_EQ(numberOfMode(u" " + text), 5);
  for (const short number : {0, 5}) {
    expectEscaping(9, 401002020, [&] { P_hiartvwcopyueberzahltotext(number, text); });
  }

  platform::addTexts(R"([section."HIARTKOU.bas1"]
                        width = 27
                        lines = [[23, ""], [10, ""], "one", "", "three"])");
  EXPECT_EQ(numberOfMode(u"one"), 1);
  // The empty line between the two texts takes no number, so "three" is mode 2 and not 3.
  EXPECT_EQ(numberOfMode(u"three"), 2);
}

TEST_F(ArticleChoices, AnExchangeCodeWritesTheKeyOnlyOnACancel) {
  press("end f10");
  P_hisztausch(3, 10, parameter, key);
  EXPECT_THAT(highlights(), ElementsAre("X nicht tauschen", "4 vor dem Tausch rückfragen"));
  EXPECT_THAT(parameter, ElementsAre(cell(u"4"), u"", u""));
  EXPECT_EQ(key, u"before");
  EXPECT_TRUE(hasListAt(10, 3));

  press("alt+f4");
  P_hisztausch(3, 10, parameter, key);
  EXPECT_EQ(parameter(0), u"");
  EXPECT_EQ(key, u"AF4");

  // Bounds 1 to 1 leave no element 0, so error 9 is shown and the key keeps AF4 from the call
  // before instead of becoming ESC.
  parameter.redim(1, 1);
  press("esc enter");
  P_hisztausch(3, 10, parameter, key);
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{9, 403061000, 30500}));
  EXPECT_EQ(key, u"AF4");
}

TEST_F(ArticleChoices, AFailureBeforeTheFirstLabelReportsNoLabelOfAnEarlierCall) {
  constexpr std::int32_t kCallersLabel = 815;
  B_set_errorline(kCallersLabel);
  press("esc");
  P_hiartvwcopyueber(3, 10, parameter, key);
  EXPECT_EQ(B_get_errorline(), kCallersLabel);

  platform::addTexts(R"(section."HISTDSZT.BAS1" = { width = 300, lines = ["too long"] })");
  press("enter");
  P_hisztausch(3, 10, parameter, key);
  // The error comes before the routine has set a label of its own, so 0 is reported and not the
  // caller's 815, which is back in place afterwards.
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{5, 403061000, 0}));
  EXPECT_EQ(B_get_errorline(), kCallersLabel);
}

}  // namespace
}  // namespace z6hi
