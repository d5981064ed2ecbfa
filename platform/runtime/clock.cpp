/*
 * Tells the local time as seconds since midnight and as formatted text. Stepping replaces the
 * clock for the number alone, and a held moment replaces it for the texts alone.
 */
#include "platform/runtime/clock.h"

#include <array>
#include <chrono>

#include "platform/runtime/code_page.h"

namespace {

// A power of two, so the sums stay exact: 0.0625, 0.125, 0.1875.
constexpr double kStep = 0.0625;
bool clockSteps = false;
double steppedTime = 0;
std::optional<std::tm> heldMoment;

std::tm localTimeOf(std::time_t second) {
  std::tm local{};
  localtime_r(&second, &local);
  return local;
}

}  // namespace

double B_timer() {
  if (clockSteps) return steppedTime += kStep;
  using std::chrono::system_clock;
  const auto now = system_clock::now();
  const std::time_t second = system_clock::to_time_t(now);
  const std::tm local = localTimeOf(second);
  // The calendar fields end at whole seconds; this adds what lies below one.
  const std::chrono::duration<double> fraction = now - system_clock::from_time_t(second);
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + fraction.count();
}

B_String B_dateS() { return platform::formatNow("%m-%d-%Y"); }

B_String B_timeS() { return platform::formatNow("%H:%M:%S"); }

B_String platform::formatNow(const char* format) {
  const std::tm now = heldMoment.value_or(localTimeOf(std::time(nullptr)));
  std::array<char, 32> text{};
  // `strftime` answers 0 when the text and its closing zero exceed the 32 bytes, which gives an
  // empty text.
  return fromUtf8({text.data(), std::strftime(text.data(), text.size(), format, &now)});
}

void platform::setCalendar(std::optional<std::tm> moment) { heldMoment = moment; }

void platform::setClockStepping(bool stepping) {
  clockSteps = stepping;
  steppedTime = 0;
}
