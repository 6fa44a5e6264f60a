// What breaking costs in the frame it happens.
//  - BM_Shatter5000: a breakable of 5,000 triangles takes "Shatter" (two random planes, up to four
//    pieces): the cuts with caps, the pieces' meshes and objects, and their convex colliders,
//    which the physics builds when it next syncs.
//  - BM_BreakFrames/<toy>: each breaking toy under its scripted player (seeded, as bench_toys
//    plays it), its frames parted into those in which pieces were made and the rest; the table at
//    the end gives both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Jobs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/physics/Physics.h"
#include "toys/Game_26/Manifest.h"
#include "toys/Game_55/Manifest.h"
#include "toys/Game_65/Manifest.h"
#include "toys/Game_66/Manifest.h"
#include "toys/kit/ToyManifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/shatter/Breakable.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/testing/FrameTimer.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

// Only the Shatter message and the physics sync are on the clock. The ball is made, and its
// remains are cleared away, while timing is paused, so each iteration breaks a new ball.
void BM_Shatter5000(benchmark::State& state) {
    toykit::ToySceneHarness harness({.managers = false});
    harness.Load("Shatter5000", [](tb::Scene&) {});
    const auto mesh = tb::ProceduralMesh::UvSphere(0.5f, 50, 50);
    toykit::BreakableOptions options;
    options.kinematic = true;
    options.cuts = 2;
    double pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tb::SceneObject* ball = toykit::MakeBreakable("Ball", mesh, options);
        harness.Step(1);
        // The count is never reset here, so the pieces of one break are the difference between two
        // readings.
        const uint64_t before = tb::PieceFactory::PiecesMade();
        state.ResumeTiming();
        ball->SendMessage("Shatter", tb::Vector3(0.05f, 0.02f, 0.0f));
        // Forces the sync now, so that building the pieces' colliders is charged to this break and
        // not to the untimed step below.
        tb::Physics::SyncTransforms();
        state.PauseTiming();
        pieces += static_cast<double>(tb::PieceFactory::PiecesMade() - before);
        // Left in place, the pieces would pile up in the scene from one iteration to the next.
        for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>()) tb::Destroy(&t->Owner());
        harness.Step(1);
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(mesh->Triangles().size() / 3);
    // The library divides the total by the iterations: 12 pieces over 4 iterations show as 3.
    state.counters["pieces"] = benchmark::Counter(pieces, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Shatter5000)->Unit(benchmark::kMillisecond);

constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 1800;

// One toy's row in the final table. The plain mean and maximum cover all measured frames, the
// break ones only those in which pieces were made.
struct BreakCost {
    std::string scene;
    size_t frames = 0, breakFrames = 0;
    double meanMs = 0, maxMs = 0, breakMeanMs = 0, breakMaxMs = 0;
};

// Filled by BM_BreakFrames during the run and read by PrintTable after it.
std::vector<BreakCost>& Table() {
    static std::vector<BreakCost> rows;
    return rows;
}

// No samples give 0, as for a toy that made no pieces while it was measured.
double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

double Max(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
}

// The scripted player drives the frames while the timer's callback sorts their wall times into two
// lists, until 1,800 are kept or the harness stops. The time reported to the library is the mean
// breaking frame, not the length of the run.
void BM_BreakFrames(benchmark::State& state, const toykit::ToyManifest* toy) {
    // The setting outlives this function, so it is put back to 0 at the end.
    tb::Jobs::SetWorkerCount(4);
    BreakCost row{.scene = std::string(toy->scene)};
    for (auto _ : state) {
        toykit::ToySceneHarness harness({.seed = 1});
        auto& timer = harness.Engine().AddSubsystem(std::make_unique<toykit::FrameTimer>());
        harness.Load(row.scene, toy->build);
        toykit::ToyPlayer player(harness, 7);
        std::vector<double> breaks, others;
        int seen = 0;
        uint64_t made = tb::PieceFactory::PiecesMade();
        timer.onFrame = [&](double wallMs, double) {
            const uint64_t now = tb::PieceFactory::PiecesMade();
            // The increment comes first so that every frame is counted: 1 to 30 are dropped and 31
            // is the first one kept. The limit is tested here too, since one call of play may run
            // several frames.
            if (++seen > kWarmUpFrames && breaks.size() + others.size() < kMeasuredFrames)
                (now != made ? breaks : others).push_back(wallMs);
            // Updated during the warm-up as well; otherwise pieces made then would mark the first
            // measured frame as a breaking one.
            made = now;
        };
        while (breaks.size() + others.size() < kMeasuredFrames && !harness.Stopped()) toy->play(player);
        // The callback refers to locals that are destroyed before the harness, so it must not stay
        // attached to the timer.
        timer.onFrame = {};
        std::vector<double> all = others;
        all.insert(all.end(), breaks.begin(), breaks.end());
        row.frames = all.size();
        row.breakFrames = breaks.size();
        row.meanMs = Mean(all);
        row.maxMs = Max(all);
        row.breakMeanMs = Mean(breaks);
        row.breakMaxMs = Max(breaks);
        // Manual time is given in seconds: 2.5 ms becomes 0.0025.
        state.SetIterationTime(row.breakMeanMs * 1e-3);
    }
    state.counters["mean_ms"] = row.meanMs;
    state.counters["max_ms"] = row.maxMs;
    state.counters["break_frames"] = static_cast<double>(row.breakFrames);
    state.counters["break_max_ms"] = row.breakMaxMs;
    Table().push_back(row);
    tb::Jobs::SetWorkerCount(0);
}

void PrintTable() {
    // Stays silent when no toy was run, for instance when a filter picked only the sphere.
    if (Table().empty()) return;
    std::printf(
        "\nBreaking toys under their scripted players, %d frames after %d: every frame, and the frames "
        "in which pieces were made\n",
        kMeasuredFrames, kWarmUpFrames);
    std::printf("%-10s %9s %9s %13s %14s %13s\n", "toy", "mean ms", "max ms", "break frames", "break mean ms",
                "break max ms");
    for (const BreakCost& r : Table()) {
        std::printf("%-10s %9.3f %9.3f %13zu %14.3f %13.3f\n", r.scene.c_str(), r.meanMs, r.maxMs,
                    r.breakFrames, r.breakMeanMs, r.breakMaxMs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const toykit::ToyManifest* toy :
         {&Game_55::kManifest, &Game_66::kManifest, &Game_65::kManifest, &Game_26::kManifest}) {
        // Registered at run time because the name comes from the manifest. One iteration is
        // enough, as it already holds up to 1,800 measured frames.
        benchmark::RegisterBenchmark(("BM_BreakFrames/" + std::string(toy->scene)).c_str(), BM_BreakFrames,
                                     toy)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    // Initialize removes the flags it knows from argv, so anything left over counts as
    // unrecognised and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
    benchmark::Shutdown();
    return 0;
}
