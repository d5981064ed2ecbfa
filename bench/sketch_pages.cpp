// A page of trade articles with their sketches against a plain page.
#include "Z6Hi/selection/HIPRFET.h"
#include "bench/bench.h"
#include "host/directories.h"

namespace bench {
namespace {

void tradeArticlePage(benchmark::State& state) {
  Workbench workbench(host::sampleDataDirectory());
  const auto help = [] {
    short x = 100;
    short y = 5;
    short flag = 0;
    z6hi::F_f1et_handel(u"H", -1, {}, {}, x, y, 10, 1, flag);
  };
  while (state.KeepRunning()) state.SetIterationTime(workbench.play("esc", help).at(0));
}
BENCHMARK(tradeArticlePage)->UseManualTime();

const Ratio kSketches{"`F_f1et_handel`, 10 rows with sketches, to a plain page", "tradeArticlePage",
                      kPlainPage, 10};

}  // namespace
}  // namespace bench
