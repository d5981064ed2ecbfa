/*
 * Checks P_formzahl's text for rounding, padding to a width, the sign and a number longer than its
 * width.
 */
#include "platform/runtime/number_format.h"

#include <limits>

#include "tests/support/LibraryTest.h"

namespace z6hi {
namespace {

TEST(NumberFormat, RoundsHalvesAwayFromZeroAndNeverCutsDigits) {
  formatfuerzahl format;
  format.nachkommastellen = 2;
  format.breite = 8;
  for (const auto& [value, text] : {std::pair{7.0, u"    7.00"},
                                    {0.125, u"    0.13"},
                                    {-0.125, u"   -0.13"},
                                    {-0.001, u"    0.00"},
                                    {99999.999, u"100000.00"}}) {
    EXPECT_EQ(P_formzahl(value, format), text);
  }
  // The last 16 characters are a comma and 15 zeros, so a request for 99 decimals yields 15.
  format.nachkommastellen = 99;
  format.dezimalzeichen = ',';
  EXPECT_EQ(P_formzahl(std::numeric_limits<double>::lowest(), format).rightB(16),
            u"," + B_Repeat(15, '0'));
}

}  // namespace
}  // namespace z6hi
