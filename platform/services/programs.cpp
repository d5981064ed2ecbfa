/*
 * Starts programs from one configured directory without waiting for them. Each start through the
 * master process first clears away children that have ended, then spawns the new one and remembers
 * its process id for a later clearing. Until a directory is set, starts fail with a message in the
 * caller's error collector.
 */
#include "platform/services/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/paths/paths.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/code_page.h"
#include "platform/runtime/faults.h"
#include "platform/screen/ZLayer.h"

namespace platform {
namespace {

// Made on first use and never destroyed, like every table of the platform.
std::filesystem::path& programDirectory() {
  static auto& table = *new std::filesystem::path;
  return table;
}
std::vector<pid_t> running;

// Without this every program that has ended would stay in the process table as long as the host.
void collectEndedPrograms() {
  // With WNOHANG the result is 0 while the program still runs; its id once it has ended, or -1 on
  // an error, drops the entry.
  std::erase_if(running, [](pid_t program) { return ::waitpid(program, nullptr, WNOHANG) != 0; });
}

bool spawn(const B_String& program, const B_String& commandLine) {
  // Refusing both separators keeps a name from leading through other directories.
  if (programDirectory().empty() || program.contains(u"/") || program.contains(u"\\")) return false;
  // Appending the empty path gives the directory a closing slash, so that the name can simply
  // follow it.
  std::string path = resolvePath(fromUtf8((programDirectory() / "").native()) + program);
  std::string argument = toUtf8(commandLine);
  // An empty command line puts the closing null right after the path, so the program gets no
  // argument at all, not an empty one.
  char* const arguments[] = {path.data(), argument.empty() ? nullptr : argument.data(), nullptr};
  pid_t started = 0;
  if (::posix_spawn(&started, path.c_str(), nullptr, nullptr, arguments, environ) != 0)
    return false;
  running.push_back(started);
  return true;
}

}  // namespace

void setProgramDirectory(const std::filesystem::path& directory) { programDirectory() = directory; }

}  // namespace platform

bool Z_MasterProcess::StartProcess(const B_String& program, const B_String& commandLine,
                                   Z_Error& errors) {
  using namespace platform;
  collectEndedPrograms();
  if (injectedStatus(Call::service) == 0 && spawn(program, commandLine)) return true;
  errors.AddError(u"Das Programm " + program.rTrim() + u" konnte nicht gestartet werden.");
  return false;
}

Z_MasterProcess* ZLayer::GetMasterProcess() {
  static Z_MasterProcess master;
  return &master;
}

void P_progmitrunaufrufen(const B_String& program) {
  Z_Error errors;
  if (!ZLayer::GetMasterProcess()->StartProcess(program, {}, errors)) {
    ZGetActiveErrorHandler()->ReportError(errors);
  }
}

// The 36th day of a year that ends in 24 gives "24036".
B_String MakeZUCodeStr() { return platform::formatNow("%y%j"); }
