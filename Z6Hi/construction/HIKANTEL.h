// Squared-timber numbers: the list that joins the catalogue KANTKAT.STD with the stock file
// KANTREST.DTA, and its choice screen.
#pragma once

#include "Z6Hi/common/export.h"
#include "basis/B_FixString.h"

namespace z6hi {

// One number of the list. A list runs from element 1 and has its count beside it; one that would
// outgrow the count's 32767 is error 9.
struct kantellisttype {
  B_FixString<11> number;
  B_FixString<7> code;
  float firstValue = 0;
  float secondValue = 0;
  B_FixString<1> inCatalogue;  // "X" or a blank
  B_FixString<1> inStock;      // the same
};
static_assert(sizeof(kantellisttype) == 48);

// Lists the catalogue's numbers in file order; of neighbours with one number, the first. `error`
// gets 0, or the error of a failed open or read: the list then holds what was taken until then, and
// is untouched if not even the header could be read.
Z6HI_EXPORT void P_leseallekantelnr(short& error, B_Array<kantellisttype>& list, short& count);

// Sorts by number. Entries with one number keep their order.
Z6HI_EXPORT void P_sortierekantelnr(B_Array<kantellisttype>& list, const short& count);

// Keeps the last of each run of entries with one number.
Z6HI_EXPORT void P_loeschedoppeltekantelnr(B_Array<kantellisttype>& list, short& count);

// Marks the numbers of a sorted list that are in stock, and appends those that are only in stock.
// With a blank `stockBlock` the file is opened and closed here; any other is the caller's open
// file. When the file cannot be read the list stays as far as it got, and nothing is reported.
Z6HI_EXPORT void P_vergleichemitbestandsdatei(B_Array<kantellisttype>& list, short& count,
                                              B_String& stockBlock);

// Lets the user choose a number. Element 1 of `result` gets it trimmed, or "" on a cancel; `key`
// gets the ending key. Without catalogue numbers both stay as they are.
Z6HI_EXPORT void P_hikantel(const short& y, const short& x, B_String& key,
                            B_Array<B_String>& result, const short& spare, B_String& stockBlock);

}  // namespace z6hi
