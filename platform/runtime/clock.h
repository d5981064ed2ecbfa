// The time of day.
#pragma once

// Seconds since local midnight.
double B_timer();

namespace platform {

// While set, `B_timer` advances at every reading instead of with time, so that nothing waits.
void setClockStepping(bool stepping);

}  // namespace platform
