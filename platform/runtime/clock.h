// The date and the time of day.
#pragma once

#include <ctime>
#include <optional>

#include "basis/B_String.h"

// Seconds since local midnight.
double B_timer();

// The local date as "MM-DD-YYYY" and the local time as "HH:MM:SS".
B_String B_dateS();
B_String B_timeS();

namespace platform {

// While set, `B_timer` advances at every reading instead of with time, so that nothing waits.
void setClockStepping(bool stepping);

// The local date and time in a format of `strftime`.
B_String formatNow(const char* format);
// Holds the date and time texts at this moment; without one they follow the system again.
void setCalendar(std::optional<std::tm> moment);

}  // namespace platform
