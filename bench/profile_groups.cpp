// The lists of the group file, against the number of groups and against bare reads of it.
#include "Z6Hi/common/KeyedFile.h"
#include "Z6Hi/common/context.h"
#include "Z6Hi/profiles/HIPRFIPV.h"
#include "bench/bench.h"
#include "bench/floor.h"
#include "platform/records/KeyedFileWriter.h"
#include "platform/runtime/conversions.h"

namespace bench {
namespace {

// The sizes differ by ten, so work that grows with the groups gives a ratio near 10 and work that
// grows with their square one near 100. The limit of 15 lies between.
constexpr int kFew = 3000;
constexpr int kMany = 30000;

// The groups have no files of their own, whose opens would hide the cost of the collecting.
std::filesystem::path groups(int count) {
  // Every group has two records, such as HLZ100000001 and HLZ100000002, so 30,000 groups make
  // 60,000 records. Both loops count upwards, which adds them in key order.
  return dataSet("groups" + std::to_string(count), [count](const std::filesystem::path& data) {
    platform::KeyedFileWriter file(data / "stamm/PROFGRP.BTR", {"1-50"});
    for (int i = 0; i < count; ++i) {
      for (const B_String variant : {u"01", u"02"}) {
        const B_String record = (u"HLZ" + B_Str(1000000 + i).trim() + variant).padded(129);
        file.add(bufferOf(record));
      }
    }
    file.finish();
  });
}

// Opens the file once and hands its position block to every run of `list`, so the opening is not
// timed. The script only sends esc, and entry 0 of the times is taken as the first page.
void timeFirstPage(benchmark::State& state, const std::function<void(B_String& block)>& list) {
  Workbench workbench(groups(static_cast<int>(state.range(0))));
  z6hi::KeyedFile file;
  if (file.open(z6hi::masterDataPath(u"PROFGRP.BTR ")) != btr::kOk) state.SkipWithError("no file");
  while (state.KeepRunning()) {
    state.SetIterationTime(workbench.play("esc", [&] { list(file.positionBlock()); }).at(0));
  }
}

// The strings live outside the lambda, so what one run leaves in them is what the next one is
// given.
void groupSearch(benchmark::State& state) {
  B_String group;
  B_String key;
  timeFirstPage(state,
                [&](B_String& block) { z6hi::P_profilgruppesuchen(u"HLZ", block, group, key); });
}
BENCHMARK(groupSearch)->Arg(kFew)->Arg(kMany)->UseManualTime();

void variantDisplay(benchmark::State& state) {
  B_String group;
  B_String variant;
  B_String key;
  timeFirstPage(state, [&](B_String& block) {
    z6hi::P_variantenanzeigen(u"HLZ", block, group, variant, key, u"H", false);
  });
}
BENCHMARK(variantDisplay)->Arg(kFew)->Arg(kMany)->UseManualTime();

// The same reads on SQLite itself, which show what the lists add to them.
void bareGroupSearch(benchmark::State& state) {
  // Opened outside the loop, as timeFirstPage does with its file, so both sides of the ratio leave
  // the opening out.
  BareGroupFile file(groups(kMany) / "stamm/PROFGRP.BTR");
  while (state.KeepRunning()) {
    if (file.groups("HLZ") != kMany) state.SkipWithError("groups missing");
  }
}
BENCHMARK(bareGroupSearch);

// The data set holds no file for any group, so each of the 60,000 pairs costs a failed open here.
// The count is checked in every iteration, since a run that ended early would lower the floor.
void bareVariantDisplay(benchmark::State& state) {
  const std::filesystem::path data = groups(kMany);
  BareGroupFile file(data / "stamm/PROFGRP.BTR");
  while (state.KeepRunning()) {
    if (file.pairs("HLZ", data / "stamm") != 2 * kMany) state.SkipWithError("pairs missing");
  }
}
BENCHMARK(bareVariantDisplay);

const Ratio kRatios[] = {
    {"`P_profilgruppesuchen`, 30,000 groups, to bare reads", "groupSearch/30000", "bareGroupSearch",
     3},
    {"`P_variantenanzeigen`, 30,000 groups, to bare reads and opens", "variantDisplay/30000",
     "bareVariantDisplay", 3},
    {"`P_profilgruppesuchen`, ten times the groups", "groupSearch/30000", "groupSearch/3000", 15},
    {"`P_variantenanzeigen`, ten times the groups", "variantDisplay/30000", "variantDisplay/3000",
     15}};

}  // namespace
}  // namespace bench
