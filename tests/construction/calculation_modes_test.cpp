#include <regex>

#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/construction/HIBERMOD.h"
#include "platform/screen/Canvas.h"
#include "platform/texts/texts.h"
#include "tests/support/LibraryTest.h"
#include "tests/support/ScriptedService.h"

namespace z6hi {
namespace {

using testing::Each;

class ModeChooser : public LibraryTest {
 protected:
  // A call, and the page that is shown before each of its keys; the last key is an added Esc.
  struct Walk {
    const char16_t* start;
    const char16_t* letters;
    short mode;
    const char* keys;
    const char* pages;
  };

  static B_String record(const B_String& code, const B_String& text = {},
                         const B_String& extra = {}) {
    return makeRecord(63, {{1, code}, {5, text}, {60, extra}});
  }

  // B, K and H have two pages each, the other sections one. Every row's text names its page ("p7"),
  // and its code the row ("Z01"). The file may go on behind the pages of the sections.
  void givenAllPages(int pages = 43) {
    std::vector<B_String> records = {record(u"  16", u"  3016   0.5   1  15   1   1")};
    for (int page = 1; page <= pages; ++page) {
      for (int row = 1; row <= 15; ++row) {
        records.push_back(record(numbered(u"Z", row), u"p" + B_Str(page).trim()));
      }
    }
    givenRecordFile("BERMODUS.INT", records);
  }

  // Page 1 has these rows.
  void givenModes(std::vector<B_String> rows, const std::string& name = "BERMODUS.INT") {
    rows.insert(rows.begin(), record({}));
    givenRecordFile(name, rows);
  }

  void givenReferences(const ItemPlans& elements) {
    service.reply = {
        node(u"Server_KonsBezug", {keyedSequence(u"liste_konstruktionsbezuege", elements)})};
  }
  void givenReferences(int count) {
    ItemPlans elements;
    for (int i = 0; i < count; ++i) {
      elements.push_back(node(
          {}, {item(u"kurzbezeichnung", numbered(u"F", i + 1, 3)),
               item(u"bezeichnung", u"p" + B_Str(44 + i / 15).trim()), item(u"belegt", true)}));
    }
    givenReferences(elements);
  }

  // The text of an entry names its page ("d2"). The entries of `unused` have no code.
  void givenDirectory(const std::vector<short>& used, const std::vector<short>& unused = {}) {
    std::vector<B_String> entries;
    for (const short number : used) {
      const B_String text = u"d" + B_Str((number + 14) / 15).trim();
      entries.push_back(makeRecord(
          44, {{1, B_mkiS(number)}, {3, numbered(u"T", number)}, {7, text}, {36, u"!Stk"}}));
    }
    for (const short number : unused) {
      entries.push_back(makeRecord(44, {{1, B_mkiS(number)}, {7, u"hidden"}}));
    }
    givenKeyedFile("STDVZKAT.BTR", {"1-2 number"}, entries);
    flag = 1;
  }

  B_String choose(const B_String& start, const B_String& letters, short askedMode,
                  const std::string& keys) {
    B_String value = start;
    mode = askedMode;
    press(keys);
    P_hibermod01(key, value, letters, mode, 3, 5, block, flag);
    return value;
  }

  // "-" stands for a page without rows.
  std::string pagesShown() const {
    static const std::regex kPageName(R"(\b[pd]\d+\b)");
    std::string pages;
    for (const std::string& screen : screens()) {
      std::smatch name;
      pages += pages.empty() ? "" : " ";
      pages += std::regex_search(screen, name, kPageName) ? name.str() : "-";
    }
    return pages;
  }

  // The arrows of the paging buttons that are switched on.
  std::string liveArrows() {
    std::string arrows;
    for (const char* arrow : {"▲", "▼"}) {
      const auto at = layer().canvas().textPlane().find(fromUtf8(arrow));
      if (at && isPainted({at->x, at->y + 2}, platform::kInk)) arrows += arrow;
    }
    return arrows;
  }

  void expectWalks(std::initializer_list<Walk> walks) {
    for (const Walk& walk : walks) {
      EXPECT_EQ(choose(walk.start, walk.letters, walk.mode, walk.keys + std::string(" esc")), u"");
      EXPECT_EQ(pagesShown(), walk.pages) << "start " << platform::toUtf8(walk.start)
                                          << ", letters " << platform::toUtf8(walk.letters);
    }
  }

  ScriptedService service{u"refwahl32", u"liste_KonsBezug"};
  B_String key = u"before";
  short mode = 0;
  B_String block;
  short flag = 0;
};

TEST_F(ModeChooser, TheStartPageFollowsTheValueUnlessASideSectionHeadsTheList) {
  givenAllPages();
  givenReferences(16);
  expectWalks({{u"H17", u"H", 1, "", "p21"},
               {u"h15.4", u"", 1, "", "p20"},
               {u"H-40", u"H", 1, "", "p20"},
               {u",", u"K,", 1, "", "p35"},
               {u"F16", u"KF", 1, "", "p45"},
               {u"F", u"K", 1, "", "-"},
               {u"K99999", u"K", 1, "", "-"},
               {u"X3", u"K", 0, "", "p3"},
               {u"X16", u"K", 401, "", "p3"},
               {u"", u"K", 1, "", "p1"},
               {u"H17", u"G", 1, "pgup", "p37 p37"},
               {u"", u"JG", 1, "pgup", "p39 p39"},
               {u"", u"GF", 1, "pgup", "p44 p44"}});
}

TEST_F(ModeChooser, PagingStepsOverTheGapsBetweenSections) {
  givenAllPages();
  givenReferences(16);
  expectWalks({
      {u"", u"AG", 1, "pgdn pgdn pgdn pgdn pgdn pgdn pgdn", "p1 p3 p4 p5 p6 p7 p37 p37"},
      {u"G", u"AG", 1, "pgup pgup pgup pgup pgup pgup pgup", "p37 p7 p6 p5 p4 p3 p1 p1"},
      {u"", u"H", 1, "pgdn pgdn pgdn pgdn pgdn pgup", "p1 p2 p3 p4 p5 p20 p5"},
      {u"K16", u"UI,GJCF", 1, "pgdn pgdn pgdn pgdn pgdn pgdn pgdn pgdn pgdn pgdn",
       "p7 p20 p21 p34 p35 p37 p39 p41 p44 p45 p45"},
      {u"F16", u"UI,GJCF", 1, "pgup pgup pgup pgup pgup pgup pgup pgup pgup",
       "p45 p44 p41 p39 p37 p35 p34 p21 p20 p7"},
      {u"H16", u"HJ", 1, "pgdn pgup", "p21 p39 p21"},
      {u"B", u"K", 401, "pgup pgup pgdn", "p3 p2 p2 p3"},
      {u"B", u"KB", 0, "pgup pgdn pgdn", "p3 p3 p4 p4"},
      {u"", u"k", 1, "pgdn", "p1 p1"},
      {u"", u"K", 402, "pgdn pgup", "p2 p2 p2"},
  });
}

TEST_F(ModeChooser, HotKeysJumpOnlyWhereTheLettersAllow) {
  givenAllPages();
  givenReferences(1);
  givenDirectory({1});
  expectWalks({
      {u"", u"UI,GJCF", 1, "type:hKbArGjCfTb", "p1 p20 p6 p3 p34 p35 p37 p39 p41 p44 d1 p3"},
      {u"", u"UI,GJCF", 2, "type:hkbtarf", "p1 p1 p1 p1 p1 p34 p35 p44"},
      {u"", u"B", 1, "type:hkbargjcf, f7", "p1 p1 p1 p1 p1 p1 p1 p1 p1 p1 p1 p1"},
  });
  EXPECT_EQ(beeps(), 0);
}

TEST_F(ModeChooser, TheCursorStaysOverAJumpAndWithinTheReferencesButNotOverAStep) {
  givenAllPages();
  givenReferences(20);
  EXPECT_EQ(choose({}, u"KF", 1, "down pgup k f10"), u"Z02");
  EXPECT_EQ(key, u"F10");
  EXPECT_EQ(choose({}, u"KF", 1, "down pgdn enter"), u"Z01");
  EXPECT_EQ(choose(u"F", u"KF", 1, "down pgdn enter"), u"F017");
  EXPECT_EQ(choose(u"F", u"KF", 1, "down pgup enter"), u"Z01");
}

TEST_F(ModeChooser, EachSectionHasItsHeading) {
  givenAllPages();
  givenReferences(1);
  givenDirectory({1});
  choose({}, u"UI,GJCF", 1, "type:bkhargjcftk esc");
  EXPECT_THAT(screens(),
              ElementsAre(HasSubstr("Art der Berechnung"), HasSubstr("Allgemeine Bezugsgrößen"),
                          HasSubstr("Kunststoff und Aluminium"), HasSubstr("Holz"),
                          HasSubstr("Aluminiumschalen"), HasSubstr("Rollläden"),
                          HasSubstr("Fliegengitter"), HasSubstr("Jalousien"), HasSubstr("CNC"),
                          AllOf(HasSubstr("Konstruktionsbezüge"), HasSubstr("Einh")),
                          AllOf(HasSubstr("Standardverzeichnis"), HasSubstr("Std.")),
                          AllOf(HasSubstr("Kenn"), Not(HasSubstr("Einh")))));
  choose(u"K", u"K*", 1, "t esc");
  EXPECT_THAT(screens(), ElementsAre(Not(HasSubstr("Aluminium")), HasSubstr("Einh")));
}

TEST_F(ModeChooser, ARowShowsItsResourceTextOrItsOwn) {
  platform::addTexts(R"(resource = { PROF_STD_BMODE_H07 = "wood", PROF_STD_BMODE_R7 = "roll", )"
                     R"(B1 = "plain", "" = "never" })");
  givenModes({record(u"H07", u"own"), record(u"R07", u"own"), record(u"B1", u"own"),
              record({}, u"no code"), record(u"C2", B_String(u"own").padded(50) + u"cut !", u"m")});
  EXPECT_EQ(choose({}, {}, 1, "down down down down enter"), u"C2");
  EXPECT_THAT(highlights(), ElementsAre("H07 wood", "R07 roll", "B1 plain", "no code", "C2 own m"));
  EXPECT_EQ(choose({}, u"*", 1, "end up enter"), u"");
  EXPECT_EQ(highlights()[1], "C2 own ! m");
}

TEST_F(ModeChooser, GroupsOneAndTwoHaveEightRowsOnTheFirstPage) {
  givenAllPages();
  EXPECT_EQ(choose({}, u"K", 201, "end enter"), u"Z08");
  EXPECT_THAT(lastScreen(), Not(HasSubstr("Z09")));
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(choose({}, u"K", 101, "pgdn end enter"), u"Z15");
  EXPECT_EQ(choose({}, u"K", 301, "end enter"), u"Z15");
  givenModes({record(u"A")});
  EXPECT_EQ(choose({}, {}, 102, "end enter"), u"");
}

TEST_F(ModeChooser, TheOtherFileIsReadOnlyBesideTheStandardOne) {
  givenModes({record(u"HOLZ")}, "BERMODUH.INT");
  flag = 1;
  EXPECT_EQ(choose(u"H3", u"-", 302, "enter"), u"");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  EXPECT_EQ(std::tuple(key, mode, flag, service.request), std::tuple(u"before", 2, 1, ""));

  givenFile("BERMODUS.INT", std::string(125, ' '));
  choose({}, {}, 1, "enter");
  EXPECT_THAT(lastScreen(), HasSubstr(kNoData));
  EXPECT_EQ(choose({}, u"-", 1, "enter"), u"HOLZ");

  std::filesystem::remove(fileNamed("BERMODUH.INT"));
  choose({}, u"-", 1, "enter");
  EXPECT_THAT(errorsShown(), ElementsAre(ShownError{53, 403002010, 30010}));
}

TEST_F(ModeChooser, ReferencesInUseGetThreeDigits) {
  givenModes({});
  const auto used = [](const B_String& shortName) {
    return node({}, {item(u"kurzbezeichnung", shortName), item(u"belegt", true)});
  };
  givenReferences({node({}, {item(u"kurzbezeichnung", u"X5"), item(u"bezeichnung", u"Griffe"),
                             item(u"einheit", u"Stk"), item(u"belegt", true)}),
                   node({}, {item(u"kurzbezeichnung", u"F6"), item(u"belegt", false)}),
                   node({}, {item(u"kurzbezeichnung", u"F7")}), item(u"belegt", true),
                   used(u"F1234"), used(u"F12x"), node({}, {item(u"belegt", true)})});
  const WindowHandle mask = layer().openDialog({0, 0, 9, 9});
  choose({}, u"F", 1, "down down down down esc");
  EXPECT_THAT(highlights(),
              ElementsAre("F005 Griffe Stk", "F234", "F000", "F000", "F005 Griffe Stk"));
  EXPECT_EQ(service.request, "ChooserKonstruktionsBezuege{MitNullen=true}");
  EXPECT_EQ(service.parent, mask);

  givenReferences(260);
  EXPECT_EQ(choose(u"F260", u"KF", 1, "end enter"), u"F260");
}

TEST_F(ModeChooser, AFailingReferenceServiceCostsOnlySectionF) {
  givenAllPages();
  givenReferences(1);
  givenDirectory({1});
  service.failure = u"not shown";
  expectWalks({{u"", u"GF", 1, "f pgdn pgup", "p37 p37 d1 p37"},
               {u"K16", u"KF", 1, "pgdn", "p7 d1"},
               {u"T", u"KF", 1, "pgup", "d1 p7"},
               {u"", u"F", 1, "pgup", "- -"}});
}

TEST_F(ModeChooser, SelectedReferencesHaveAnEmptyFirstPageWhenThereAreNone) {
  givenAllPages(45);
  givenReferences(0);
  givenDirectory({1});
  expectWalks({{u"", u"F", 1, "down pgdn pgup", "- - - -"},
               {u"T", u"F", 1, "pgup", "d1 -"},
               {u"", u"F", 1, "t pgup", "- d1 -"},
               {u"", u"GF", 1, "", "p37"},
               {u"F", u"KF", 1, "pgdn pgup", "- - p7"},
               {u"F", u"FH", 1, "pgup pgdn", "- p21 d1"},
               {u"F", u"AF", 2, "pgup", "- -"},
               {u"F", u"K", 1, "", "p44"}});
  EXPECT_EQ(choose(u"", u"F", 1, "down enter"), u"");
  EXPECT_THAT(screens(), Each(AllOf(HasSubstr("Konstruktionsbezüge"), Not(HasSubstr("CNC")),
                                    Not(HasSubstr("Z01")))));
  for (const char16_t* letters : {u"KF", u"HF", u"UF", u"FA"}) {
    EXPECT_EQ(choose(u"F", letters, 1, "down enter"), u"");
    EXPECT_EQ(key, u"ENTER");
    EXPECT_THAT(screens(), Each(AllOf(HasSubstr("Konstruktionsbezüge"), Not(HasSubstr("CNC")),
                                      Not(HasSubstr("Z01")))))
        << platform::toUtf8(letters);
  }
}

TEST_F(ModeChooser, TheDirectoryFollowsTheLastPageAndLeadsBackToIt) {
  givenAllPages();
  givenReferences(16);
  givenDirectory({1, 30}, {31, 46});
  expectWalks({{u"K16", u"K", 1, "pgdn pgdn pgdn pgup pgup pgup", "p7 d1 d2 d2 d1 p7 p6"},
               {u"F16", u"KF", 1, "pgdn pgdn t pgup", "p45 d1 d2 d1 p45"},
               {u"t20", u"K", 1, "pgup pgup", "d1 p7 p6"},
               {u"T", u"G", 1, "pgup pgdn", "d1 p37 d1"},
               {u"", u"", 0, "t pgup", "p3 d1 p3"}});
  EXPECT_EQ(block, B_Space(128));
}

TEST_F(ModeChooser, ThePagingButtonsKnowOfTheDirectory) {
  givenAllPages();
  const auto arrowsAt = [&](const B_String& start, const std::string& keys) {
    choose(start, u"K", 1, keys);
    return liveArrows();
  };
  EXPECT_EQ(arrowsAt(u"", "esc"), "▼");
  EXPECT_EQ(arrowsAt(u"K16", "esc"), "▲");
  givenDirectory({16});
  EXPECT_EQ(arrowsAt(u"K16", "esc"), "▲▼");
  EXPECT_EQ(arrowsAt(u"T", "esc"), "▲▼");
  EXPECT_EQ(arrowsAt(u"T", "pgdn esc"), "▲");
  EXPECT_TRUE(hasListAt(5, 3));
}

TEST_F(ModeChooser, DirectoryEntriesStandInTheRowOfTheirNumber) {
  givenModes({});
  givenDirectory({1, 4, 31}, {2, 9});
  EXPECT_EQ(choose(u"T", u"*", 1, "down end pgdn down pgdn enter"), u"T31");
  EXPECT_THAT(highlights(),
              ElementsAre("T01 d1 ! ! Stk", "", "T04 d1 ! ! Stk", "", "", "T31 d3 ! ! Stk"));
}

TEST_F(ModeChooser, AStartInADirectoryThatIsNotOfferedLeavesPagingAlive) {
  givenAllPages();
  givenReferences(16);
  flag = 1;
  expectWalks({{u"T", u"K", 1, "pgdn t", "p1 p3 p3"}, {u"T", u"KF", 1, "pgup", "p45 p44"}});
  EXPECT_EQ(std::tuple(flag, block), std::tuple(0, u""));

  givenDirectory({}, {1, 2});
  expectWalks({{u"T", u"K", 2, "", "p1"}});
  EXPECT_EQ(std::tuple(flag, block), std::tuple(1, u""));
  expectWalks({{u"T", u"K", 0, "pgdn", "p3 p4"}});
  EXPECT_EQ(flag, 0);
}

TEST_F(ModeChooser, TheCallersDirectoryStaysOpen) {
  givenAllPages();
  givenDirectory({1, 16});
  KeyedFile directory(block);
  ASSERT_EQ(directory.open(pathOf("STDVZKAT.BTR")), 0);
  expectWalks({{u"T", u"K", 1, "pgdn", "d1 d2"}, {u"T", u"K", 2, "pgdn", "d1 d1"}});
  EXPECT_EQ(platform::openKeyedFileCount(), 1);
}

TEST_F(ModeChooser, ADirectoryThatVanishesAtTheOpenIsLeftOut) {
  givenAllPages();
  givenDirectory({1});
  planFault({.among = Call::keyedFile, .status = 12});
  EXPECT_EQ(choose({}, u"K", 1, "enter t enter"), u"Z01");
  EXPECT_THAT(screens()[0], HasSubstr(kNoData));
}

TEST_F(ModeChooser, AnErrorIsReportedWithItsPlaceAndEndsTheChooser) {
  givenAllPages();
  givenDirectory({1});
  const struct {
    platform::Fault fault;
    const char* keys;
    ShownError error;
    B_String key;
    short flag;
  } kCases[] = {
      {{Call::plainFile, 4}, "enter", {57, 403002010, 30020}, u"before", 1},
      {{Call::plainFile, 6}, "enter", {57, 403002010, 30030}, u"before", 1},
      {{Call::keyedFile, 1, 1, 85}, "enter", {185, 403002011, 31010, 786}, u"before", 0},
      {{Call::keyedFile, 2}, "enter", {102, 403002013, 31020, 821}, u"before", 1},
      {{Call::keyedFile, 3, 1, 22}, "t enter", {122, 403002012, 20036, 1973}, u"t", 1},
  };
  for (const auto& expected : kCases) {
    flag = 1;
    planFault(expected.fault);
    EXPECT_EQ(choose(u"K", u"K", 1, expected.keys), u"");
    EXPECT_THAT(errorsShown(), ElementsAre(expected.error));
    EXPECT_EQ(std::tuple(key, flag), std::tuple(expected.key, expected.flag));
    EXPECT_TRUE(block.isBlank());
  }
}

TEST_F(ModeChooser, OnlyCompositeCodesAreSplit) {
  for (auto [code, plain, group] : std::vector<std::array<short, 3>>{
           {100, 0, 1}, {402, 2, 4}, {2, 2, 9}, {103, 103, 9}, {500, 500, 9}, {-100, -100, 9}}) {
    short found = 9;
    P_varvor(code, found);
    EXPECT_EQ(std::tuple(code, found), std::tuple(plain, group));
  }
}

TEST_F(ModeChooser, MaskingBlanksFourColumnsAfterARow) {
  B_Array<liste> columns(1, 5);
  const auto blankCells = [&](int column) {
    return std::ranges::count_if(columns(column).zeile,
                                 [](const listenzeile& row) { return row.text.str().isBlank(); });
  };
  short from = 3;
  P_getmasktext(columns, 2, from, 15, 5);
  EXPECT_EQ(from, 8);
  EXPECT_THAT((std::array{blankCells(1), blankCells(3), blankCells(4), blankCells(5)}),
              ElementsAre(7, 7, 0, 7));
  from = 3;
  P_getmasktext(columns, 3, from, 15, 4);
  EXPECT_EQ(std::tuple(from, blankCells(4)), std::tuple(3, 12));
  expectEscaping(9, 403002000, [&] { P_getmasktext(columns, 0, from, 21, 4); });
}

}  // namespace
}  // namespace z6hi
