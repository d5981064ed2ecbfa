// The list of squared-timber numbers grows with the catalogue, not with its square.
#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

#include "Z6Hi/construction/HIKANTEL.h"
#include "bench/bench.h"
#include "platform/runtime/Buffer.h"
#include "platform/runtime/conversions.h"

namespace bench {
namespace {

// `count` different numbers in no order.
void writeCatalogue(const std::filesystem::path& path, int count) {
  constexpr int kCharacters = 230;
  constexpr int kStartAt = 31;
  constexpr int kEndAt = 33;
  constexpr int kNumberAt = 76;
  std::ofstream file(path, std::ios::binary);
  B_String record = B_Space(kCharacters);
  // Writes the record as it stands. One record serves for all: the header goes out first, then
  // each number overwrites the one before it.
  const auto write = [&] {
    const ConstBuffer image = bufferOf(record);
    file.write(reinterpret_cast<const char*>(image.data()), std::ssize(image));
  };
  record.setMid(kStartAt, std::u16string(1, 2));
  // The count is stored in a single 16-bit unit, so a catalogue may hold at most 65,535 numbers.
  record.setMid(kEndAt, std::u16string(1, static_cast<char16_t>(count)));
  write();

  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 100000);
  // The generator has its default seed, so every run gets the same disorder and the timings stay
  // comparable.
  std::ranges::shuffle(numbers, std::mt19937());
  for (const int number : numbers) {
    record.setMid(kNumberAt, u"KIE" + B_Str(number));
    write();
  }
}

void timberList(benchmark::State& state) {
  const auto size = static_cast<int>(state.range(0));
  const Workbench workbench(
      dataSet("timber" + std::to_string(size), [&](const std::filesystem::path& data) {
        writeCatalogue(data / "stamm/KANTKAT.STD", size);
      }));
  for ([[maybe_unused]] const auto round : state) {
    B_Array<z6hi::kantellisttype> list;
    short count = 0;
    short error = 0;
    z6hi::P_leseallekantelnr(error, list, count);
    z6hi::P_sortierekantelnr(list, count);
    z6hi::P_loeschedoppeltekantelnr(list, count);
    // All numbers differ, so removing duplicates must leave every one; a short read and a number
    // wrongly dropped both show here. The count is a short, which 30,000 still fits.
    if (count != size) throw std::runtime_error("the catalogue was not read whole");
  }
}
BENCHMARK(timberList)->Arg(3000)->Arg(30000);

// Sorting in n log n steps grows about 12.9 times from 3,000 to 30,000, which stays under 15;
// quadratic work would grow 100 times.
const Ratio kGrowth{"Squared-timber list of 30,000 numbers, to 3,000", "timberList/30000",
                    "timberList/3000", 15};

}  // namespace
}  // namespace bench
