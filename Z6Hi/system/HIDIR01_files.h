// What the file chooser's sources share among themselves.
#pragma once

#include "basis/B_String.h"

namespace z6hi {

inline constexpr short kFilesPerPage = 15;
// A letter text's title is followed by its date, which has a column of its own.
inline constexpr int kLetterTitleLength = 30;

// A path up to its last separator, and what follows in upper case.
B_String directoryOf(const B_String& path);
B_String upperCaseNameOf(const B_String& path);

// The position of a name's first dot; the one behind the name when it has none.
int endOfStem(const B_String& name);

// What P_hidir01_lesen00 and P_hidir01_dateiinfo say about a file whose path is known.
B_String titleOfFile(const B_String& mask, const B_String& path, short titleWidth);
B_String informationAbout(const B_String& path, short infomodus);

}  // namespace z6hi
