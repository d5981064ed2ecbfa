#include "Z6Hi/commercial/text_array_choice.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

class TextArrayChoice : public LibraryTest {
 protected:
  B_String choose(B_String current, const std::string& heading) {
    P_hitextauswahl(current, entries, B_Array<B_String>::from(1, {u"Titel", fromUtf8(heading)}), 10,
                    3);
    return current;
  }

  B_Array<B_String> entries =
      B_Array<B_String>::from(0, {u"ignored", u"AA-one", u"AB-two", u"BB-three"});
};

TEST_F(TextArrayChoice, TheCursorStartsOnTheLastEntryThatBeginsWithTheChoice) {
  for (const auto& [current, chosen] :
       {std::pair{u"A", u"AB-two"}, {u"", u"BB-three"}, {u"ign", u"AA-one"}}) {
    press("pgdn x enter");
    EXPECT_EQ(choose(current, "Name"), chosen);
  }
  press("alt+f10");
  EXPECT_EQ(choose(u"A", "Name"), u"");
  EXPECT_TRUE(hasListAt(10, 3));
}

TEST_F(TextArrayChoice, ASeparatorInTheHeadingSplitsEveryEntry) {
  for (const auto& [heading, shown] :
       {std::pair{"Name", "BB-three"}, {"Kz│Text", "BB thre"}, {"│Text   ", "B-three"}}) {
    press("f10");
    EXPECT_EQ(choose(u"B", heading), u"BB-three");
    EXPECT_THAT(highlights(), ElementsAre(shown));
  }
}

TEST_F(TextArrayChoice, WithoutEntriesEnterChoosesNothing) {
  entries.redim(0, 0);
  press("enter");
  EXPECT_EQ(choose(u"A", "Name"), u"");
}

TEST_F(TextArrayChoice, ErrorsAreShownAndKeepTheChoice) {
  entries.redim(1, 20);
  entries(20) = u"last";
  press("enter");
  EXPECT_EQ(choose(u"", "Name"), u"last");

  entries.redim(1, 21);
  B_String choice = u"kept";
  press("enter enter");
  EXPECT_EQ(choose(choice, "Name"), u"kept");
  P_hitextauswahl(choice, entries, B_Array<B_String>(1, 1), 10, 3);
  EXPECT_THAT(errorsShown(),
              ElementsAre(ShownError{9, 406029000, 43320}, ShownError{9, 406029000, 43910}));
}

}  // namespace
}  // namespace z6hi
