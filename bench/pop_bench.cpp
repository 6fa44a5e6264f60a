// What the pop toys cost: a whole frame of the 6 x 6 pop-it sheet with every bubble animating
// (blend, mesh upload arrays, normals and tangents, tweens, physics, the null renderer), the
// same with nothing pressed, and the meshes the toys build when their scenes load.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "toys/Game_63/Poppop.h"
#include "toys/Game_63/PoppopController.h"
#include "toys/Game_63/Scene.h"
#include "toys/Game_64/Scene.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopBubbleMesh.h"
#include "toys/kit/mesh/PopPlateMesh.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

std::vector<Game_63::Poppop*> LoadSheet(toykit::ToySceneHarness& toy) {
    toy.Load("Game_63", [](tb::Scene&) { Game_63::BuildSheet({.columns = 6, .rows = 6}); });
    return Game_63::PoppopController::Instance()->GetComponentsInChildren<Game_63::Poppop>();
}

// Every bubble is restarted the frame after its animation ends, so all 36 always animate.
void BM_SheetFrameAllBubblesAnimating(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    const std::vector<Game_63::Poppop*> bubbles = LoadSheet(toy);
    for (auto _ : state) {
        for (Game_63::Poppop* bubble : bubbles) {
            if (bubble->isChange) continue;
            bubble->IsInteractive = !bubble->IsInteractive;
            bubble->isChange = true;
            bubble->EffectMesh({});
        }
        toy.Step();
    }
    state.counters["bubbles"] = static_cast<double>(bubbles.size());
    state.counters["vertices/bubble"] = static_cast<double>(bubbles.front()->originalVertices().size());
}
BENCHMARK(BM_SheetFrameAllBubblesAnimating)->Unit(benchmark::kMicrosecond);

void BM_SheetFrameIdle(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    LoadSheet(toy);
    for (auto _ : state) toy.Step();
}
BENCHMARK(BM_SheetFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_SheetPlateMesh(benchmark::State& state) {
    const toykit::PopBubbleShape bubble;
    toykit::PopPlateShape plate;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) plate.holes.emplace_back((c - 2.5f) * 4.4f, (r - 2.5f) * 4.4f);
    }
    plate.holeRadius = bubble.HoleRadius();
    plate.outline = toykit::Outline2D::RoundedRect({13.8f, 13.8f}, 3.2f, 0.35f);
    for (auto _ : state) benchmark::DoNotOptimize(toykit::PopPlateMesh(plate));
}
BENCHMARK(BM_SheetPlateMesh)->Unit(benchmark::kMillisecond);

void BM_BubbleMesh(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(toykit::PopBubbleMesh());
}
BENCHMARK(BM_BubbleMesh)->Unit(benchmark::kMicrosecond);

// Scene builds, as the loading overlay waits for them.
void BM_LoadSheetScene(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    for (auto _ : state) toy.Load("Game_63", Game_63::BuildScene);
}
BENCHMARK(BM_LoadSheetScene)->Unit(benchmark::kMillisecond);

void BM_LoadBoardScene(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    for (auto _ : state) toy.Load("Game_64", Game_64::BuildScene);
}
BENCHMARK(BM_LoadBoardScene)->Unit(benchmark::kMillisecond);

}  // namespace
