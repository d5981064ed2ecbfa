// Numbers with a fixed count of decimals, for the columns of a list.
#pragma once

#include "basis/B_FixString.h"

// Only the decimals, the width and the decimal point are interpreted. The other fields begin with
// the values that the suite's programs always pass.
struct formatfuerzahl {
  B_FixString<10> muster;
  short vorzeichen = -1;
  short nachkommastellen = 0;
  short frei = 0;
  short breite = 0;
  short fuellzeichen = -32;
  short tausenderzeichen = 0;
  short dezimalzeichen = '.';
  short nullzeichen = '0';
  B_FixString<1> ausrichtung;
  short kennung = 444;
};
static_assert(sizeof(formatfuerzahl) == 40);

// The value rounded to the format's decimals (0 to 15), halves away from zero, and right-aligned in
// its width. A number that needs more room is not cut.
B_String P_formzahl(double value, const formatfuerzahl& format);
