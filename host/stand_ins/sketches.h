#pragma once

namespace host {

// Gives the sketch service the sketches of samples/sketches.toml.
void registerSampleSketches();

}  // namespace host
