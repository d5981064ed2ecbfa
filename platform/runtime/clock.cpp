#include "platform/runtime/clock.h"

#include <chrono>
#include <ctime>

namespace {

constexpr double kStep = 0.0625;
bool clockSteps = false;
double steppedTime = 0;

}  // namespace

double B_timer() {
  if (clockSteps) return steppedTime += kStep;
  using std::chrono::system_clock;
  const auto now = system_clock::now();
  const std::time_t second = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&second, &local);
  const std::chrono::duration<double> fraction = now - system_clock::from_time_t(second);
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + fraction.count();
}

void platform::setClockStepping(bool stepping) {
  clockSteps = stepping;
  steppedTime = 0;
}
