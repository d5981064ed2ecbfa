#pragma once

namespace host {

// Offers the catalogue on the active platform until the user leaves. Enter or F1 opens a screen,
// and its results are shown afterwards.
void runMenu();

}  // namespace host
