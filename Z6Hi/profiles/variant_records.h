// The records that describe the variants of a profile group.
#pragma once

#include "Z6Hi/common/profile_records.h"

namespace z6hi {

// The beginning of a profilsatz that holds a variant.
struct WoodVariant {
  static constexpr char16_t kFileEnding[] = u"4.SH4 ";
  static constexpr short kIdentifier = 130;

  // The key that orders the variants by number.
  static constexpr short kKeyNumber = 2;
  static B_String key(short number) { return B_mkiS(kIdentifier) + B_mkiS(number); }

  ShortImage identifier;
  B_FixString<14> unread1;
  B_FixString<30> text;
  ShortImage number;
  B_FixString<1> type;
  B_FixString<5> value;
  B_FixString<67> unread2;
};
static_assert(sizeof(WoodVariant) == 242);

// The record of a PVC group's variant file.
struct PvcVariant {
  static constexpr char16_t kFileEnding[] = u".SPK ";
  static constexpr short kKeyNumber = 0;  // by code

  // The variants lie between the records with these codes.
  static constexpr char16_t kLowerBound[] = u"00";
  static constexpr char16_t kUpperBound[] = u"\u00FE\u00FE";

  B_FixString<2> code;
  B_FixString<18> unread1;
  B_FixString<30> text;
  B_FixString<1> classDigit;
  B_FixString<39> unread2;
};
static_assert(sizeof(PvcVariant) == 180);

}  // namespace z6hi
