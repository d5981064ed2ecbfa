// The bay-window and EV systems, and the sketches of their parts.
#include <cmath>

#include "Z6Hi/common/context.h"
#include "Z6Hi/selection/HIPRFEL.h"
#include "platform/records/record_manager.h"
#include "platform/screen/drawing.h"
#include "platform/screen/drawing_strings.h"
#include "tests/support/PagedHelpTest.h"

namespace z6hi {
namespace {

B_String pvcBaySystem(const B_String& code, short smallest, short largest,
                      const B_String& mark = u"0") {
  return makeRecord(
      70, {{1, u"E" + code}, {43, B_mkiS(0) + B_mkiS(smallest) + B_mkiS(largest)}, {50, mark}});
}

// Position 43 has the number of parts less one. The profile codes follow the 58 characters of the
// record in fields of 11.
B_String pvcEvSystem(const B_String& code, short partsLessOne = 0, const B_String& profiles = {}) {
  return makeRecord(58, {{1, u"K" + code}, {43, B_mkiS(partsLessOne)}}) + profiles;
}

class WindowSystems : public PagedHelpTest {
 protected:
  // The top left corner of the sketch in row 1 of a list.
  static constexpr Point kSketch{198, 88};

  // The angle is copied, while current, rows, typed and flag are taken from the fixture when the
  // help runs, so a test may still change them after building it.
  Help woodBays(float angle) {
    return [=, this] {
      return F_f1ps_erkersystemholz(angle, u"G1 ", current, x, y, rows, typed, flag);
    };
  }
  Help pvcBays(float angle) {
    return [=, this] {
      return F_f1ps_erkersystemkunst(angle, u"G1 ", current, x, y, rows, typed, flag);
    };
  }
  const Help woodEvs = [this] { return F_f1ps_evsholz(u"G1", current, x, y, rows, typed, flag); };
  const Help pvcEvs = [this] { return F_f1ps_evskunst(u"G1", current, x, y, rows, typed, flag); };

  // LANG is the long record in both files: wood reads its 200 characters of data, while PVC
  // refuses it for being one character longer than KP. A wood profile's data starts with its joint
  // code, 2 for FEDER.
  void givenPartProfiles() {
    givenProfiles("G12.SH2", {{70, u"FEDER", u"", 0, u"2Feder      12.5"},
                              {70, u"LANG", u"", 0, B_String(u"3").padded(200)},
                              {70, u"NUT", u"", 0, u"1"}});
    givenKeyedFile("G11.PG1", {"1-15"},
                   {makeRecord(186, {{1, u"H KP"}, {105, B_mksS(2.5F)}}),
                    makeRecord(187, {{1, u"H LANG"}, {105, B_mksS(7)}})});
  }

  bool isInked(int dx, int dy) {
    return isPainted({kSketch.x + dx, kSketch.y + dy}, colour(Colour::text));
  }
  void wipeScreen() { P_graf_malerechteck(kWholeScreen, colour(Colour::background)); }

  // Where the symbol behind part `part` runs in each of its five steps: left, middle or right.
  std::string jointBehind(int part) {
    std::string steps;
    // Part p ends at 40 * p - 10 and the next begins at 40 * p, so the symbol lies in the gap of
    // 10 between them. An empty step adds no letter; without a symbol just the four separators are
    // left.
    for (int dy = 1; dy < 15; dy += 3) {
      if (dy > 1) steps += ' ';
      for (const auto& [dx, side] : {std::pair{-10, 'L'}, {-5, 'M'}, {0, 'R'}}) {
        if (isInked(40 * part + dx, dy)) steps += side;
      }
    }
    return steps;
  }

  // Its row 1 has the sketch at kSketch.
  static listeauftr sketchColumn() {
    listeauftr column;
    column.x1 = 198;
    column.y1 = 76;
    return column;
  }
};

// Both ends of a range count: 135 lists A and B, 135.5 only B. Above 180 the angle is subtracted
// from 360, so 270 is looked up as 90 and 360 as 0, while -1 and 361 lift the filter. Records of
// other kinds and A's sub-number 1 get no row.
TEST_F(WindowSystems, BaySystemsAreListedWhenTheirRangeCoversTheAngle) {
  givenProfiles("G14.SH4", {{80, u"EV"},
                            {85, u"A", u"Ecke", 0, u"0 90135X"},
                            {85, u"A", u"", 1, u"0  0180"},
                            {85, u"B", u"", 0, u"0135180"},
                            {85, u"C"},
                            {130, u"VARIANT"}});
  givenKeyedFile("G14.PG4", {"1-12"},
                 {pvcBaySystem(u"A", 90, 135, u"1"), pvcBaySystem(u"B", 135, 180),
                  pvcBaySystem(u"C", 0, 0), pvcEvSystem(u"EV")});
  const std::pair<float, std::vector<std::string>> cases[] = {
      {90, {"A"}},  {135, {"A", "B"}}, {135.5F, {"B"}},       {180, {"B"}},
      {270, {"A"}}, {360, {"C"}},      {-1, {"A", "B", "C"}}, {361, {"A", "B", "C"}}};
  for (const auto& [angle, codes] : cases) {
    EXPECT_EQ(listed(woodBays(angle)), codes) << angle;
    EXPECT_EQ(listed(pvcBays(angle)), codes) << angle;
  }

  EXPECT_EQ(play("enter", woodBays(90)), B_String(u"A").padded(11));
  EXPECT_THAT(highlights(), ElementsAre("A Ecke 90 135 X"));
  EXPECT_EQ(play("enter", pvcBays(90)), B_String(u"A").padded(11));
  EXPECT_THAT(highlights(), ElementsAre("A 90 135 X"));

  EXPECT_EQ(play("enter", woodBays(89.5F)), current);
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Erkersysteme"), HasSubstr(kNoFrameData)));
  EXPECT_EQ(F_f1ps_erkersystemzutreffend(NAN, 0, 180), 0);
}

// B is the last EV system, so down stays there; pgup reaches A, and up stays because A is the
// first. X, BAY and the second A must not turn up as rows.
TEST_F(WindowSystems, EvSystemsStartBehindThePrefixAndPageBackToTheirFirst) {
  givenProfiles("G14.SH4", {{41, u"X"}, {80, u"A"}, {80, u"A", u"", 1}, {80, u"B"}, {85, u"BAY"}});
  givenKeyedFile("G14.PG4", {"1-12"},
                 {pvcBaySystem(u"BAY", 0, 0), pvcEvSystem(u"A"), pvcEvSystem(u"B")});
  typed = 2;
  for (const Help& help : {woodEvs, pvcEvs}) {
    EXPECT_EQ(play("down pgup up enter", help), B_String(u"A").padded(11));
    EXPECT_THAT(highlights(), ElementsAre("B", "B", "A", "A"));
  }
}

// The angle 150 fits the five systems, so with three rows D and E are on page two. E's 90 replaces
// B's 135 and would read 905 if the last digit stayed; C's sketch in row 3 must go too.
TEST_F(WindowSystems, APageLeavesNothingOfTheOneBefore) {
  givenKeyedFile(
      "G14.PG4", {"1-12"},
      {pvcBaySystem(u"A", 135, 180), pvcBaySystem(u"B", 135, 180), pvcBaySystem(u"C", 135, 180),
       pvcBaySystem(u"D", 135, 180), pvcBaySystem(u"E", 90, 170)});
  rows = 3;
  play("pgdn esc", [&] {
    flag = 1;
    return pvcBays(150)();
  });
  EXPECT_THAT(screenNow(), AllOf(HasSubstr("90"), Not(HasSubstr("905"))));
  EXPECT_TRUE(isInked(0, 30));
  EXPECT_FALSE(isInked(0, 60));
}

TEST_F(WindowSystems, ThePartProfilesCanBeWrittenWhileTheUserLooksAtThePage) {
  givenProfiles("G12.SH2", {{70, u"PART"}});
  givenProfiles("G14.SH4", {{80, u"A", u"", 0, makeRecord(60, {{1, u"0"}, {18, u"PART"}})}});
  // The row's sketch needs PART, so the help has used this file by the time the page is up; a lock
  // still held would make the delete fail. Starting at -1 also catches an action that did not run.
  short status = -1;
  meanwhile([&] {
    B_String block;
    B_String key = pathOf("G12.SH2");
    P_btrvfar(btr::kOpen, block, {}, key, 0);
    P_btrvfar(btr::kGetFirst + btr::kKeyOnly, block, {}, key, 0);
    status = P_btrvfar(btr::kDelete, block, {}, key, 0).status;
    P_btrvfar(btr::kClose, block, {}, key, 0);
  });
  play("esc", woodEvs);
  EXPECT_EQ(status, btr::kOk);
}

TEST_F(WindowSystems, EachHelpReportsFaultsWithItsOwnLines) {
  givenProfiles("G14.SH4", {{80, u"A"}, {80, u"B"}, {85, u"A"}, {85, u"B"}});
  givenKeyedFile(
      "G14.PG4", {"1-12"},
      {pvcBaySystem(u"A", 0, 0), pvcBaySystem(u"B", 0, 0), pvcEvSystem(u"A"), pvcEvSystem(u"B")});
  expectRaiseLines(woodBays(0), 405001000, {262, 276, 488, 529, 583, 628});
  expectRaiseLines(pvcBays(0), 405001000, {773, 787, 993, 1031, 1082, 1124});
  expectRaiseLines(woodEvs, 405001000, {1282, 1296, 1507, 1545, 1595, 1637});
  expectRaiseLines(pvcEvs, 405001010, {1776, 1790, 1999, 2034, 2080, 2117});

  // 46 characters stand before the data, so the records are 545 characters long, like the one in
  // the wood sketch test, and 546, which is one too many.
  givenProfiles("G14.SH4", {{80, u"A", u"", 0, B_Space(499)}, {80, u"B", u"", 0, B_Space(500)}});
  expectFailure(woodEvs, {122, 405001000, 0, 1545});
}

TEST_F(WindowSystems, TheJointCodesSelectTheSymbol) {
  // The first digit is the right joint of part 1, the second the left joint of part 2. With 0 as
  // the second digit, 10 looks like 12, 20 like 21 and 30 like 33. The reverse holds for 03 but
  // not for 01, which draws nothing.
  const std::pair<B_String, const char*> cases[] = {
      {u"11", "M LR M LR M"}, {u"12", "M L M L M"}, {u"10", "M L M L M"}, {u"21", "M R M R M"},
      {u"20", "M R M R M"},   {u"44", "M M M M M"}, {u"00", "M M M M M"}, {u"33", "M R M L M"},
      {u"30", "M R M L M"},   {u"03", "M R M L M"}, {u"01", "    "},      {u"1 ", "    "}};
  for (const auto& [joint, symbol] : cases) {
    B_Array<bildteilhiprfel> parts(1, 2);
    parts(1).stossrechts = joint.leftB(1);
    parts(2).stosslinks = joint.rightB(1);
    wipeScreen();
    P_f1ps_skizzezeigen(kSketch.x, kSketch.y, 2, parts);
    EXPECT_EQ(jointBehind(1), symbol) << testing::PrintToString(joint);
  }
  EXPECT_TRUE(isInked(70, 0) && isInked(70, 15) && !isInked(71, 0));
  EXPECT_EQ(screenNow(), "");
}

TEST_F(WindowSystems, AWoodSketchTakesItsJointsFromThePartProfiles) {
  givenPartProfiles();
  const struct {
    B_String kind;
    int label, left, stride;
  } layouts[] = {{u"H", 59, 64, 38}, {u"HE", 68, 74, 39}};
  // The layouts differ in where part 1 starts and how far apart the parts are: the second label is
  // at 59 + 38 = 97 in H and at 68 + 39 = 107 in HE.
  for (const auto& [kind, label, left, stride] : layouts) {
    const auto record =
        B_Array<B_String>::from(1, {makeRecord(545, {{47, u"3"},
                                                     {label, u"68"},
                                                     {left + 11, u" FEDER"},
                                                     {label + stride, u"0"},
                                                     {left + stride, u"NUT"},
                                                     {left + stride + 11, u"LANG"},
                                                     {label + 2 * stride, u"x"},
                                                     {left + 2 * stride, u"NONE"},
                                                     {label + 3 * stride, u"120"}})});
    wipeScreen();
    P_f1ps_holzskizze(u" G1", kind, 30, 1, sketchColumn(), record);
    // FEDER has 2 and NUT has 1, which gives the symbol for 21. LANG's 3 meets NONE, which has no
    // profile, and draws like 30; two blank codes draw like 00. The labels 0 and x are left out.
    EXPECT_THAT((std::vector{jointBehind(1), jointBehind(2), jointBehind(3)}),
                ElementsAre("M R M R M", "M R M L M", "M M M M M"));
    EXPECT_THAT(screenNow(), testing::MatchesRegex(" *68 +120\n"));
  }
}

TEST_F(WindowSystems, APvcSketchHasAsManyPartsAsTheRecordHasRoomFor) {
  givenPartProfiles();
  const B_String threeCodes = u"KP         NONE       KP         ";
  // n parts are 40 * n - 10 wide, so a stored 1 means two parts and 70. 32767 is cut down to the
  // three codes in the record, hence 110, and negative values draw nothing.
  const std::pair<short, int> cases[] = {{1, 70}, {32767, 110}, {-1, -1}, {-500, -1}};
  for (const auto& [partsLessOne, width] : cases) {
    wipeScreen();
    P_f1ps_kunstskizze(u"G1", 30, 1, sketchColumn(),
                       B_Array<B_String>::from(1, {pvcEvSystem(u"A", partsLessOne, threeCodes)}));
    EXPECT_EQ(isInked(width, 0), width > 0);
    EXPECT_FALSE(isInked(width + 1, 0));
    EXPECT_EQ(screenNow().find("2.5") != std::string::npos, width > 0);
  }
}

TEST_F(WindowSystems, ARowIsShownOneStepFromTheCounter) {
  const auto columns = B_Array<listeauftr>::from(1, {{}, sketchColumn()});
  const auto record = B_Array<B_String>::from(1, {pvcBaySystem(u"ECKE", 90, 135, u"1")});
  B_Array<B_String> cells(1, 5);
  B_Array<B_String> page(0, 4, 1, 2);
  short row = 2;
  // The step is added before the row is shown, so row 2 with step -1 fills row 1. Cells count from
  // 1 and page columns from 0, which puts the X of cell 5 into column 4.
  P_f1ps_zeilezeigen(u"G1", u"KE", -1, row, cells, record, page, 2, columns, 30);
  EXPECT_EQ(row, 1);
  EXPECT_THAT(cells, ElementsAre(u"ECKE       ", B_Space(30), u"90", u"135", u"X"));
  EXPECT_EQ(page(4, 1), u"X");
  EXPECT_TRUE(isInked(30, 0));

  cells(1) = u"OWN";
  P_f1ps_zeilezeigen(u"G1", u"?", 1, row, cells, record, page, 2, columns, 30);
  EXPECT_EQ(page(0, 2), u"OWN");
  EXPECT_EQ(page(2, 2), u"");
}

TEST_F(WindowSystems, APartProfileThatIsNotReadLeavesTheOutputs) {
  givenPartProfiles();
  B_String text;
  B_String joint;
  float value = 0;
  const auto readWood = [&](const B_String& group, const B_String& code) {
    short status = 7;
    P_stdh_evprofillesen(group, code, text, joint, value, status);
    return status;
  };
  EXPECT_EQ(readWood(u"G1", u"LANG"), 0);
  EXPECT_EQ(joint, u"3");
  EXPECT_EQ(readWood(u"G1", u"FEDER"), 0);
  EXPECT_EQ(readWood(u"G1", u"NONE"), -1);
  EXPECT_EQ(readWood(u"G2", u"NUT"), -1);
  planFault({.nth = 2, .status = btr::kFileLocked});
  EXPECT_EQ(readWood(u"G1", u"NUT"), -1);
  // These are FEDER's values: the failed reads since then, for a missing profile, a missing file
  // and a locked one, changed none of the outputs.
  EXPECT_EQ(joint + text, u"2Feder   ");
  EXPECT_EQ(value, 12.5F);

  const auto readPvc = [&](const B_String& group, const B_String& code) {
    short status = 7;
    P_stdk_evprofillesen(group, code, text, status);
    return status;
  };
  EXPECT_EQ(readPvc(u"G1 ", u"KP"), 0);
  EXPECT_EQ(readPvc(u" G1", u"KP"), -1);
  EXPECT_EQ(readPvc(u"G1", u"LANG"), -1);
  EXPECT_EQ(text, u"2.5");
}

TEST_F(WindowSystems, ADrawingStringMovesWithoutDrawingAndRefusesNonsense) {
  B_pset(kSketch);
  // B moves without drawing and the signs make the move relative, so the pen goes from kSketch to
  // offset (10, -2) and R3 draws on to (13, -2).
  P_allg_draw(u"BM+10,-2", colour(Colour::text));
  P_allg_draw(u"R3", colour(Colour::text));
  EXPECT_TRUE(isInked(13, -2) && !isInked(5, -1) && !isInked(0, 0));
  // An unknown letter, a missing number, half a coordinate pair, a prefix alone and a number
  // beyond 16 bits raise the same error.
  for (const char16_t* path : {u"X3", u"D", u"M+1", u"B", u"R99999"}) {
    EXPECT_EQ(errorOf([&] { P_allg_draw(path, 0); }), kIllegalCall);
  }
}

}  // namespace
}  // namespace z6hi
