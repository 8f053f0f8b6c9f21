// The stage's own share of a frame: one step of the director and the draw list of what it shows,
// without a renderer, for the scenes that draw the most.
#include <benchmark/benchmark.h>

#include <string>

#include "driver/driver.h"
#include "stage/director.h"
#include "stage/render_target.h"

namespace {

void stageFrame(benchmark::State& state, const std::string& scene) {
    driver::Driver d;
    d.open(scene);
    d.wait(3);
    stage::DrawList list;
    for (auto _ : state) {
        stage::director().step(driver::Driver::kFrame);
        stage::director().drawFrame(list);
        stage::takeTargetPasses();
        stage::takeReleasedTargets();
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
}

// A still frame is compared with the one on screen before anything is drawn.
void compareLists(benchmark::State& state, const std::string& scene) {
    driver::Driver d;
    d.open(scene);
    d.wait(3);
    stage::DrawList a, b;
    stage::director().drawFrame(a);
    stage::director().drawFrame(b);
    for (auto _ : state) benchmark::DoNotOptimize(a == b);
}

}  // namespace

BENCHMARK_CAPTURE(stageFrame, busiest, std::string(BUSIEST_SCENE))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stageFrame, castle_map, std::string("LevelScreen"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stageFrame, home, std::string("MainScreen"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(compareLists, busiest, std::string(BUSIEST_SCENE))->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
