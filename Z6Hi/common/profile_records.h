// The records of the profile data files. A short in a record or key is its 2-character image.
#pragma once

#include "Z6Hi/common/context.h"
#include "basis/B_FixString.h"
#include "platform/runtime/Buffer.h"
#include "platform/runtime/conversions.h"

namespace z6hi {

// A file of a profile group, such as "4.SH4 ". The ending's blank is part of the name.
inline B_String groupFilePath(const B_String& group, const B_String& ending) {
  return masterDataPath(group.rTrim() + ending);
}

// A short inside a record of characters.
class ShortImage {
 public:
  short value() const { return B_cvi(image_); }
  B_String image() const { return image_; }

 private:
  B_FixString<2> image_;
};

// The identifier record of the files .SH1 to .SH6, std.xh0 and X.ROL.
//   key 0: satzkennung, kurzbez, unternr    key 1: kurzbez, unternr, merker
//   key 2: satzkennung and the short in characters 47-48
struct profilsatz {
  ShortImage satzkennung;  // the kind of record
  B_FixString<11> kurzbez;
  ShortImage unternr;  // 0 in an entry's main record
  B_FixString<1> merker;
  B_FixString<30> bezeichnung;
  B_FixString<954> daten;  // what it holds depends on the kind

  // A field by its position in the whole record.
  B_String operator[](Field field) const { return textOf(bufferOf(*this))[field]; }
  bool isMainRecord() const { return unternr.value() == 0; }

  // Key 0 of the main record with this code, in the 16 characters that readers pass.
  static B_String mainKey(short kind, const B_String& code) {
    return B_mkiS(kind) + code.padded(11) + B_mkiS(0) + u" ";
  }
  // Key 1 of the main record with this code.
  static B_String codeKey(const B_String& code) { return code.padded(11) + B_mkiS(0) + u" "; }
};
static_assert(sizeof(profilsatz) == 2000);

// The record of the file .PG2. Key 0: satzbuchstabe, kurzbez.
struct kunstprofilsatz {
  B_FixString<1> satzbuchstabe;
  B_FixString<5> kurzbez;
  B_FixString<30> bezeichnung;
  B_FixString<93> unread1;
  B_FixString<52> zusatzteil;
  B_FixString<1810> unread2;

  bool isHidden() const {
    constexpr Field kHidingMark{49, 49};
    return zusatzteil.str()[kHidingMark] == u"V";
  }
};
static_assert(sizeof(kunstprofilsatz) == 3982);

}  // namespace z6hi
