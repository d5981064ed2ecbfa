// The paged lists of a group's variants.
#include "Z6Hi/profiles/HIPRFSPV.h"
#include "tests/support/PagedHelpTest.h"

namespace z6hi {
namespace {

ProfileRecord woodVariant(short number, const B_String& typeAndValue = {}) {
  // The codes fall as the numbers rise, so that key 0 would give the wrong order.
  return {130, numbered(u"V", 999 - number, 3), numbered(u"Nr", number, 3), 0,
          B_mkiS(number) + typeAndValue};
}

// The longest record the list takes is 90 bytes, so a length of 91 makes the fault case. The class
// digit at 51 is what F_f1sv_kunsttypumsetzen turns into the class shown in the row.
B_String pvcVariant(const B_String& code, const B_String& classDigit = {}, int length = 90) {
  return makeRecord(length, {{1, code}, {21, u"Dekor"}, {51, classDigit}});
}

class VariantLists : public PagedHelpTest {
 protected:
  // Neither list may start at what was typed.
  VariantLists() { typed = 3; }

  // Capturing `this` alone lets a test set `rows` after the fixture is built, since the members
  // are read at each call.
  const Help wood = [this] { return F_f1sv_holz(u"G1", current, x, y, rows, typed, flag); };
  // The lambda outlives this call, so it must hold its own copy of `types`.
  Help woodOf(const B_String& types) {
    return [=, this] { return F_f1typsv_holz(u"G1", current, x, y, rows, typed, flag, types); };
  }
  Help pvc(const B_String& material = u"K") {
    return [=, this] { return F_f1sv_kunst(u"G1", material, current, x, y, rows, typed, flag); };
  }
};

// Kinds 85 and 131 lie on either side of the variants and must stay out. Each character of the
// type text admits one type: "BA" takes 5 (A) and 12 (B), "B " takes 12 and the blank type of 7.
TEST_F(VariantLists, WoodVariantsAreListedByNumberAndType) {
  givenProfiles("G14.SH4", {{85, u"BEFORE"},
                            woodVariant(5, u"A68"),
                            woodVariant(7, B_Space(200)),
                            woodVariant(12, u"B"),
                            {131, u"BEHIND"}});
  EXPECT_THAT(listed(wood), ElementsAre("5", "7", "12"));
  EXPECT_THAT(listed(woodOf(u"BA")), ElementsAre("5", "12"));
  EXPECT_THAT(listed(woodOf(u"B ")), ElementsAre("7", "12"));

  EXPECT_EQ(play("enter", wood), u" 5");
  EXPECT_THAT(highlights(), ElementsAre("5 Nr005 A 68"));
  EXPECT_THAT(lastScreen(), AllOf(HasSubstr("Varianten Holz"), Not(HasSubstr("▲"))));
}

// Rows and result show two digits only. Paging on from the shown 23 instead of 123 would lead back
// to 50 and never reach 124.
TEST_F(VariantLists, WoodVariantsAbove99PageByTheirWholeNumber) {
  givenProfiles("G14.SH4", {woodVariant(50), woodVariant(123), woodVariant(124)});
  rows = 1;
  EXPECT_EQ(play("pgdn pgdn pgup enter", wood), u"23");
  EXPECT_THAT(highlights(), ElementsAre("50 Nr050", "23 Nr123", "24 Nr124", "23 Nr123"));
}

// The codes "00" and two characters 254 are the bounds and are not listed themselves. Digit 5
// shows as class 3a, while "x" leaves the class blank.
TEST_F(VariantLists, PvcVariantsLieBetweenTheirBounds) {
  givenKeyedFile("G1.SPK", {"1-2"},
                 {pvcVariant(u"00"), pvcVariant(u"01", u"5"), pvcVariant(fromUtf8("Ü1"), u"x"),
                  pvcVariant(B_Repeat(2, 254))});
  rows = 1;
  EXPECT_EQ(play("pgdn pgdn pgup pgup enter", pvc()), u"01");
  EXPECT_THAT(highlights(),
              ElementsAre("01 Dekor 3a", "Ü1 Dekor", "Ü1 Dekor", "01 Dekor 3a", "01 Dekor 3a"));
  EXPECT_THAT(lastScreen(), HasSubstr("Varianten Kunststoff"));
  // Only the capital K gives the Kunststoff title; a small k already counts as aluminium.
  play("esc", pvc(u"k"));
  EXPECT_THAT(lastScreen(), HasSubstr("Varianten Aluminium"));
}

TEST_F(VariantLists, EachHelpReportsFaultsWithItsOwnLines) {
  givenProfiles("G14.SH4", {woodVariant(1), woodVariant(2)});
  expectRaiseLines(wood, 405008000, {787, 806, 1029, 1078, 1134, 1183});
  givenKeyedFile("G1.SPK", {"1-2"}, {pvcVariant(u"01"), pvcVariant(u"02")});
  expectRaiseLines(pvc(), 405008010, {241, 269, 484, 524, 571, 611});
  // One byte more than the record buffer takes raises error 122 in the read at 484, one of the
  // lines expected above.
  givenKeyedFile("G1.SPK", {"1-2"}, {pvcVariant(u"01", u"1", 91)});
  expectFailure(pvc(), {122, 405008010, 0, 484});
  EXPECT_THAT(lastScreen(), HasSubstr("Z6Hi\\HIPRFSPV.CPP"));
}

TEST_F(VariantLists, OnlyASingleDigitFrom1To9HasAClass) {
  B_String classes;
  // Each result is two characters wide, so the joined text shows each digit in its place: digit 5
  // stands at offset 10 as "3a".
  for (int digit = '0'; digit <= '9'; ++digit) classes += F_f1sv_kunsttypumsetzen(B_Chr(digit));
  EXPECT_EQ(classes, u"  1a1b1c2 3a3b4 5 6 ");
  EXPECT_EQ(F_f1sv_kunsttypumsetzen(u"12"), u"  ");
  EXPECT_EQ(F_f1sv_kunsttypumsetzen(u""), u"  ");
}

}  // namespace
}  // namespace z6hi
