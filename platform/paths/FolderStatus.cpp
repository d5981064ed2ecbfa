/*
 * Turns the system's time stamps into single nanosecond counts, and judges by them whether a
 * folder's status is old enough to rely on.
 */
#include "platform/paths/FolderStatus.h"

#include <ctime>

namespace platform {
namespace {

constexpr std::int64_t kPerSecond = 1'000'000'000;

std::int64_t nanosecondsOf(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * kPerSecond + time.tv_nsec;
}

}  // namespace

std::int64_t nanosecondsNow() {
  timespec time{};
  ::clock_gettime(CLOCK_REALTIME, &time);
  return nanosecondsOf(time);
}

FolderStatus::FolderStatus(const struct stat& status)
    : device(status.st_dev),
      inode(status.st_ino),
      modified(nanosecondsOf(status.st_mtim)),
      changed(nanosecondsOf(status.st_ctim)) {}

bool FolderStatus::isSettledAt(std::int64_t taken) const {
  constexpr std::int64_t kOneTickAtMost = kPerSecond / 10;
  constexpr std::int64_t kTwoSeconds = 2 * kPerSecond;
  const auto isClearlyBefore = [&](std::int64_t stamp) {
    const bool inWholeSeconds = stamp % kPerSecond == 0;
    // For a status taken at 5 s, a stamp of 4.95 s is too recent and 4.85 s is early enough. A
    // stamp in whole seconds must lie more than 2.1 s back, so 3 s fails and 2 s passes.
    return stamp < taken - kOneTickAtMost - (inWholeSeconds ? kTwoSeconds : 0);
  };
  return isClearlyBefore(modified) && isClearlyBefore(changed);
}

}  // namespace platform
