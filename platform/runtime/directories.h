// Files by mask, and what the file system knows about a file.
//
// A mask is a path whose last component may hold "*" (any run of characters) and "?" (any one).
// Case does not count, and a closing ".*" also matches a name without a dot.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "basis/B_String.h"

// Starts the one directory scan anew and returns the first matching name, without its directory;
// "" when there is none. The order is stable, and no other call disturbs the scan. The search
// option makes no difference on this platform.
B_String B_dpathEx(const B_String& mask, bool searchOption);
// The next name of the scan; "" at its end.
B_String B_dpathEx(bool searchOption);

// Whether a file matches the mask. Meant to be asked for every name of a scan: while that runs,
// questions in a row about one directory are answered from a single reading of it.
bool B_anyFileMatches(const B_String& mask);

// The size of a file, and the local time of its last change.
struct FileInformation {
  std::int32_t size;  // saturated
  short day;
  short month;
  short year;
  short hour;
  short minute;
};

// Nothing when there is no such file.
std::optional<FileInformation> P_getdateiinfo(const B_String& path);

namespace platform {

// The names of the matching files in the scan's order; none when the directory cannot be read.
// Names that hold "|" or "\" are left out: the suite would take those for separators.
std::vector<B_String> matchingFiles(const B_String& mask);

void forgetDirectoryScan();

}  // namespace platform
