/*
 * Returns folders that are fixed at compile time through the macros HOST_DIRECTORY and
 * SAMPLE_DATA.
 */
#include "host/directories.h"

namespace host {

std::filesystem::path textDirectory() { return HOST_DIRECTORY "/texts"; }

std::filesystem::path sampleTableDirectory() { return HOST_DIRECTORY "/samples"; }

std::filesystem::path sampleDataDirectory() { return SAMPLE_DATA; }

}  // namespace host
