// The start of the suite's other programs: without a shell, and only from the program directory.
#pragma once

#include <filesystem>

#include "platform/services/Z_Error.h"

class Z_MasterProcess {
 public:
  // Starts a program and does not wait for it. As on Windows it gets its command line in one
  // piece, here as its only argument. When the start fails, `errors` gets the reason, which never
  // quotes the command line.
  bool StartProcess(const B_String& program, const B_String& commandLine, Z_Error& errors);
};

// Starts a program without a command line, and reports a failure.
void P_progmitrunaufrufen(const B_String& program);

// The code by which a started program recognises the data that it is to work on: here today's date
// as two digits of the year and three of the day in it.
B_String MakeZUCodeStr();

namespace platform {

// While the directory is empty, as it is at first, every start fails.
void setProgramDirectory(const std::filesystem::path& directory);

}  // namespace platform
