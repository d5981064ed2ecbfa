// A page of EV systems with their sketches against a plain page. Every system has the eight parts
// that fill its sketch, and each part's profiles are looked up in a file of their own.
#include "Z6Hi/selection/HIPRFEL.h"
#include "bench/bench.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/runtime/conversions.h"

namespace bench {
namespace {

constexpr int kCount = 1000;
constexpr int kParts = 8;
constexpr char16_t kDescription[] = u"Statikpfosten mit Stahlkern";

// The remainder keeps every code between P1000 and P1999, the codes that each file holds. Callers
// may thus pass any number from 0 up: 1016 gives P1016, as 16 does.
B_String codeOf(int number) { return (u"P" + B_Str(kCount + number % kCount).trim()).padded(11); }

// Calls `recordOf` with 0 to 999 in turn, so the codes reach the writer in ascending order.
void writeFile(const std::filesystem::path& path, const std::vector<std::string>& keys,
               const std::function<B_String(int)>& recordOf) {
  platform::KeyedFileWriter file(path, keys);
  for (int number = 0; number < kCount; ++number) {
    const B_String record = recordOf(number);
    file.add(bufferOf(record));
  }
  file.finish();
}

// Fills 46 characters: identifier 1-2, code 3-13, a zero 14-15, a blank 16, description 17-46. The
// keys of the SH files name these positions, so the widths must change together with them.
B_String woodHead(short identifier, int number) {
  return B_mkiS(identifier) + codeOf(number) + B_mkiS(0) + u" " + B_String(kDescription).padded(30);
}

// The head is padded to 58 characters and each part to 38, which makes 362 in all. The field after
// the description holds the number of parts less one, as text.
B_String woodSystem(int number) {
  B_String record = (woodHead(80, number) + B_Str(kParts - 1).trim()).padded(58);
  for (int part = 0; part < kParts; ++part) {
    // Every part takes two codes of its own: part 0 of system 1 gets 16 and 17, hence P1016 and
    // P1017. The first ten systems so name 160 different codes and no lookup repeats another.
    const int profile = 2 * (number * kParts + part);
    record += (u"80   " + codeOf(profile) + codeOf(profile + 1)).padded(38);
  }
  return record;
}

// Has the same 58 characters before the parts, but stores the 7 as a binary integer, and gives
// each part a single code of 11 characters.
B_String pvcSystem(int number) {
  B_String record =
      (u"K" + codeOf(number) + B_String(kDescription).padded(30) + B_mkiS(kParts - 1)).padded(58);
  for (int part = 0; part < kParts; ++part) record += codeOf(number * kParts + part);
  return record;
}

std::filesystem::path evSystems() {
  return dataSet("ev-systems", [](const std::filesystem::path& data) {
    const std::vector<std::string> keys = {"1-2 number, 3-13, 14-15 number",
                                           "3-13, 14-15 number, 16-16, duplicates"};
    writeFile(data / "stamm/G4.SH4", keys, woodSystem);
    writeFile(data / "stamm/G2.SH2", keys, [](int number) { return woodHead(70, number) + u"1"; });
    writeFile(data / "stamm/G4.PG4", {"1-12"}, pvcSystem);
    writeFile(data / "stamm/G1.PG1", {"1-15"},
              [](int number) { return (u"H " + codeOf(number)).padded(104) + B_mksS(80); });
  });
}

// The parameter has the type of F_f1ps_evsholz, so another help fits only if its signature is the
// same. Enter must return the code of system 0, which shows that the list was filled.
void firstPageOf(decltype(z6hi::F_f1ps_evsholz) help, benchmark::State& state) {
  Workbench workbench(evSystems());
  const auto call = [&] {
    short x = 100;
    short y = 50;
    short flag = 0;
    if (help(u"G", {}, x, y, 10, 1, flag) != codeOf(0)) state.SkipWithError("nothing was listed");
  };
  while (state.KeepRunning()) state.SetIterationTime(workbench.play("enter", call).at(0));
}

void woodSketchPage(benchmark::State& state) { firstPageOf(z6hi::F_f1ps_evsholz, state); }
BENCHMARK(woodSketchPage)->UseManualTime();

void pvcSketchPage(benchmark::State& state) { firstPageOf(z6hi::F_f1ps_evskunst, state); }
BENCHMARK(pvcSketchPage)->UseManualTime();

const Ratio kRatios[] = {
    {"`F_f1ps_evsholz`, ten sketches, to a plain page", "woodSketchPage", kPlainPage, 10},
    {"`F_f1ps_evskunst`, ten sketches, to a plain page", "pvcSketchPage", kPlainPage, 10}};

}  // namespace
}  // namespace bench
