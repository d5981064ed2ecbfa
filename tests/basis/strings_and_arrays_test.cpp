/*
 * Pins down the edge cases of the string, fixed-length string and array types and of the error
 * line: what is cut, padded or ignored, and what raises an error. The tests share no fixture;
 * errorOf runs a piece of code and gives the number of the error it raised, so the bare numbers
 * compared with it are error numbers.
 */
#include "basis/B_Array.h"
#include "basis/B_FixString.h"
#include "basis/B_TxD_Array.h"
#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

TEST(String, SubstringsEndQuietlyAndBadStartsAreErrors) {
  B_String text = u"Fenster";
  EXPECT_EQ(text.midB(6, 9), u"er");
  // The text has 7 characters. Reading at 8, one past the end, still gives an empty string, while
  // setMid at 8 raises error 5.
  EXPECT_EQ(text.midB(8), u"");
  EXPECT_EQ(text.rightB(9), text);
  // Overwrites in place without lengthening: from position 6 there is room for X and Y, and Z is
  // dropped.
  text.setMid(6, u"XYZ");
  EXPECT_EQ(text, u"FenstXY");
  EXPECT_EQ(errorOf([&] { text.midB(0, 1); }), 5);
  EXPECT_EQ(errorOf([&] { text.setMid(8, u"x"); }), 5);
  EXPECT_EQ(errorOf([] { B_String().asc(); }), 5);
}

TEST(String, CharactersAreCodePageBytes) {
  EXPECT_EQ(fromUtf8("öäüÖ").view(), u"\u201D\u201E\u0081\u2122");
  EXPECT_EQ(fromUtf8("ö").asc(), 0x94);
  EXPECT_EQ(fromUtf8("Größe äü").uCase(), fromUtf8("GRÖßE ÄÜ"));
  EXPECT_LT(fromUtf8("z"), fromUtf8("ü"));
  // The order follows the byte, not the code unit: Ö is held as U+2122, which stands for byte
  // 0x99, and so sorts below 254.
  EXPECT_LT(fromUtf8("Ö"), B_Chr(254));
  // An image that went through a file of one byte a character comes back widened.
  EXPECT_EQ(B_mkiS(130), B_Chr(130) + B_Chr(0));
  EXPECT_EQ((B_Chr(0) + u" a\t ").trim(), B_Chr(0) + u" a\t");
}

TEST(String, ValReadsTheLeadingNumber) {
  const std::pair<const char16_t*, double> cases[] = {
      {u"  12.5mm", 12.5}, {u"-.5", -0.5}, {u"+3", 3}, {u"1e2", 100}, {u"7e", 7},
      {u"1,5", 1},         {u"", 0},       {u"T5", 0}, {u"inf", 0},   {u"-", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(B_String(text).val(), value);
}

TEST(FixString, IsCutOrPadded) {
  B_FixString<3> field;
  EXPECT_EQ(field.str(), B_Repeat(3, 0));
  field = u"a";
  EXPECT_EQ(field.str(), u"a  ");
  field = u"abcd";
  EXPECT_EQ(field.str(), u"abc");
}

TEST(Array, ChecksEveryAccess) {
  B_Array<short> table(-1, 1, 1, 2);
  table(-1, 2) = 7;
  table(1, 1) = 8;
  // The first index runs fastest. With bounds -1 to 1 and 1 to 2, (1, 1) is the third element and
  // (-1, 2) the fourth.
  EXPECT_THAT(table, ElementsAre(0, 0, 8, 7, 0, 0));
  EXPECT_EQ(errorOf([&] { table(2, 1); }), 9);
  EXPECT_EQ(errorOf([&] { table(0, 3); }), 9);
  EXPECT_EQ(errorOf([&] { table(0); }), 5);
  EXPECT_EQ(errorOf([] { B_Array<short>()(0); }), 9);
  EXPECT_EQ(errorOf([] { B_TxD_Array<short, 1, 2>()(3); }), 9);
  EXPECT_EQ(errorOf([&] { table.redim(1, -1); }), 9);
  // Each bound is legal by itself, but about 2^60 elements are too many, which is error 7 and not
  // 9.
  EXPECT_EQ(errorOf([&] { table.redim(0, 1 << 30, 0, 1 << 30); }), 7);
}

TEST(Array, OnlyPRedimKeepsTheElements) {
  auto list = B_Array<short>::from(0, {4, 5});
  list.pRedim(0, 2);
  EXPECT_THAT(list, ElementsAre(4, 5, 0));
  list.redim(0, 1);
  EXPECT_THAT(list, ElementsAre(0, 0));
}

TEST(Errors, TheLabelIsTheOneCurrentAtTheRaise) {
  B_set_errorline(100);
  EXPECT_EQ(errorOf([] { B_throw(53); }), 53);
  B_set_errorline(60000);
  EXPECT_EQ(B_erl(), 100);
}

}  // namespace
}  // namespace z6hi
