// What every toy of the catalogue costs a frame under its own scripted player (its manifest's
// `play`, seeded): the main thread's time for the frame from its platform events to the end of
// rendering (logic, physics, animation and building the draw lists, on the null graphics device)
// after the first 30 frames, and the process's CPU time in it (the job system's four workers
// included). The goal is under 0.5 ms a frame for every toy. A toy joins by its manifest alone;
// the table at the end lists the toys worst first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneTable.h"
#include "platform/base/Jobs.h"
#include "platform/engine/Engine.h"
#include "toys/kit/ToyManifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/FrameTimer.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 900;
constexpr double kGoalMs = 0.5;

struct ToyCost {
    std::string scene;
    double meanMs = 0;
    double p95Ms = 0;
    double maxMs = 0;
    double cpuMs = 0;
};

// Every repetition's cost, by toy, in catalogue order.
std::vector<std::vector<ToyCost>>& Table() {
    static std::vector<std::vector<ToyCost>> rows;
    return rows;
}

ToyCost Measure(const toykit::ToyManifest& toy) {
    toykit::ToySceneHarness harness({.seed = 1});
    toykit::FrameTimer& timer = harness.Engine().AddSubsystem(std::make_unique<toykit::FrameTimer>());
    harness.Load(std::string(toy.scene), toy.build);
    toykit::ToyPlayer player(harness, 7);
    std::vector<double> wall;
    double cpu = 0;
    int seen = 0;
    timer.onFrame = [&](double wallMs, double cpuMs) {
        if (++seen <= kWarmUpFrames || wall.size() >= kMeasuredFrames) return;
        wall.push_back(wallMs);
        cpu += cpuMs;
    };
    while (wall.size() < kMeasuredFrames && !harness.Stopped()) toy.play(player);
    timer.onFrame = {};

    ToyCost row{.scene = std::string(toy.scene)};
    if (wall.empty()) return row;
    const double n = static_cast<double>(wall.size());
    for (double ms : wall) row.meanMs += ms / n;
    row.cpuMs = cpu / n;
    std::sort(wall.begin(), wall.end());
    row.p95Ms = wall[static_cast<size_t>(0.95 * (n - 1))];
    row.maxMs = wall.back();
    return row;
}

void BM_ToyFrame(benchmark::State& state, const toykit::ToyManifest* toy) {
    tb::Jobs::SetWorkerCount(4);
    ToyCost cost;
    for (auto _ : state) {
        cost = Measure(*toy);
        state.SetIterationTime(cost.meanMs * 1e-3);
    }
    state.counters["p95_ms"] = cost.p95Ms;
    state.counters["max_ms"] = cost.maxMs;
    state.counters["cpu_ms"] = cost.cpuMs;
    std::vector<std::vector<ToyCost>>& table = Table();
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const auto& r) { return r.front().scene == cost.scene; });
    if (row == table.end()) {
        table.push_back({cost});
    } else {
        row->push_back(cost);
    }
    tb::Jobs::SetWorkerCount(0);
}

// Each toy's median repetition, so one run disturbed by the machine's other work does not decide.
void PrintTable() {
    std::vector<ToyCost> rows;
    for (std::vector<ToyCost> runs : Table()) {
        std::sort(runs.begin(), runs.end(),
                  [](const ToyCost& a, const ToyCost& b) { return a.meanMs < b.meanMs; });
        rows.push_back(runs[runs.size() / 2]);
    }
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end(),
              [](const ToyCost& a, const ToyCost& b) { return a.meanMs > b.meanMs; });
    std::printf(
        "\nFrame cost per toy under its scripted player, after %d frames, worst first (goal < %.1f ms)\n",
        kWarmUpFrames, kGoalMs);
    std::printf("%-18s %9s %9s %9s %9s\n", "toy", "mean ms", "p95 ms", "max ms", "cpu ms");
    for (const ToyCost& r : rows) {
        std::printf("%-18s %9.3f %9.3f %9.3f %9.3f%s\n", r.scene.c_str(), r.meanMs, r.p95Ms, r.maxMs, r.cpuMs,
                    r.meanMs < kGoalMs ? "" : "  over the goal");
    }
}

}  // namespace

// Its own main, for the table after the run: one benchmark per catalogue toy, registered from the
// catalogue.
int main(int argc, char** argv) {
    for (const toykit::ToyManifest* toy : tamblo::Catalogue()) {
        if (!toy->play || !toy->build) continue;
        benchmark::RegisterBenchmark(("BM_ToyFrame/" + std::string(toy->scene)).c_str(), BM_ToyFrame, toy)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
    benchmark::Shutdown();
    return 0;
}
