// Stand-ins for the suite's sibling services. They answer from the keyed files in the folder
// "dienste" of the data directory, and show a list where the real service lets the user choose.
#pragma once

namespace host {

// Registers refwahl32, FITSERVER32, tarifo32 and ZCS32 with the platform, and gives the sketch
// service the sample sketches.
void registerStandIns();

}  // namespace host
