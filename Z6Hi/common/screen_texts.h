// Texts from the suite's text files, and alerts that show them.
#pragma once

#include <initializer_list>

#include "platform/screen/geometry.h"
#include "platform/texts/texts.h"

namespace z6hi {

// A text record filled from its section.
template <class Record>
Record loadText(const B_String& section) {
  Record record;
  P_fuellentext(bufferOf(record), section);
  return record;
}

// A text record whose lines all have one width.
template <int Count, int Width>
struct TextLines {
  TextHead head;
  B_TxD_Array<B_FixString<Width>, 1, Count> line;
};

// The text record of the selection helps.
using FormText = TextLines<22, 41>;
static_assert(sizeof(FormText) == 1832);

// The section "AUFTR000.T" followed by the number in four digits.
FormText loadFormText(int number);

// A line of a form text up to its first "#"; its first character alone when it has none or begins
// with it.
B_String textBeforeMark(const B_String& line);

// That text of line `line` of form text `number`, without trailing blanks. A line outside 1 to 22
// is error 9.
B_String formTitle(int number, int line);

// The localised text under `key`, or `fallback` when there is none.
inline B_String resourceText(const B_String& key, const B_String& fallback = {}) {
  return ZGetResource()->GetTextByKey(key, fallback);
}

// An alert without button texts. `cell` is its text column and line; 0 centres it.
void showAlert(std::initializer_list<B_String> lines, short mode = 0, const B_String& title = {},
               Point cell = {});

}  // namespace z6hi
