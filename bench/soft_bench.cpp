// What the soft toys cost per frame: the squishy spring mesh with two fingers pressing a
// 10,000- and a 41,000-vertex mesh (forces, the spring step, the write-back and the normals), the squish job
// on 100,000 vertices over four workers (and over one, for the speed-up), the squishy and the
// stress ball's whole frames under a held finger, and the meshes their scenes build.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/base/JobHandle.h"
#include "platform/base/Jobs.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/deform/MeshData.h"
#include "platform/render/MeshFilter.h"
#include "toys/Game_20/Scene.h"
#include "toys/Game_58/Scene.h"
#include "toys/Game_58/StressBallMesh.h"
#include "toys/Game_82/DeformerSquishy.h"
#include "toys/Game_82/Scene.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/Game_82/SquishyModels.h"
#include "toys/kit/mesh/BlobMesh.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

using tb::Vector3;

// A sphere subdivided five times (10,242 vertices) or six (40,962), pressed by two fingers every
// frame: the forces, the spring step and the normals, on the job system's four workers as the game
// runs them. The goal for the larger one is under 1 ms.
void BM_SpringTwoFingers(benchmark::State& state) {
    tb::Jobs::SetWorkerCount(4);
    {
        tb::Engine engine;
        tb::SceneObject* o = tb::SceneObject::Create("Squishy");
        o->GetTransform().SetLocalScale(Vector3::one() * 1.7f);
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(
            toykit::BlobMesh({.subdivisions = static_cast<int>(state.range(0))}));
        auto* deformer = o->AddComponent<Game_82::SquishyDeformer>();
        engine.Frame();  // a frame time for the forces
        const Vector3 left(-0.6f, 0.2f, -1.8f), right(0.6f, -0.1f, -1.8f);
        for (auto _ : state) {
            deformer->AddDeformingForce(left, Vector3::forward(), 10.0f);
            deformer->AddDeformingForce(right, Vector3::forward(), 10.0f);
            deformer->StepSprings(1.0f / 60.0f);
            benchmark::DoNotOptimize(deformer->deformingMesh->Normals().data());
        }
        state.counters["vertices"] = static_cast<double>(deformer->displacedVertices.size());
    }
    tb::Jobs::SetWorkerCount(0);
}
BENCHMARK(BM_SpringTwoFingers)
    ->ArgName("subdivisions")
    ->Arg(5)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The job alone, scheduled through the deformer as the deformation layer does, on a buffer of
// 100,000 vertices refreshed outside the timing so every run moves the same points.
void BM_SquishyJob100k(benchmark::State& state) {
    tb::Jobs::SetWorkerCount(static_cast<int>(state.range(0)));
    tb::Engine engine;
    auto* squish = tb::SceneObject::Create("Centre")->AddComponent<Game_82::DeformerSquishy>();
    squish->SetFactor(0.6f);
    std::vector<Vector3> rest(100'000);
    for (size_t i = 0; i < rest.size(); ++i) {
        const float t = static_cast<float>(i) * 0.001f;
        rest[i] =
            Vector3(std::cos(t * 7.0f), std::sin(t * 3.0f), std::cos(t * 5.0f)) * (1.0f + 0.5f * std::sin(t));
    }
    std::vector<Vector3> buffer = rest;
    tb::MeshData data;
    data.vertexCount = static_cast<int>(buffer.size());
    data.vertices = std::span<Vector3>(buffer);
    for (auto _ : state) {
        state.PauseTiming();
        std::copy(rest.begin(), rest.end(), buffer.begin());
        state.ResumeTiming();
        tb::JobHandle handle = squish->Process(data, tb::JobHandle());
        handle.Complete();
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["workers"] = static_cast<double>(state.range(0));
    tb::Jobs::SetWorkerCount(0);
}
BENCHMARK(BM_SquishyJob100k)->Arg(4)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A whole frame of the squishy scene (the cat at 10,242 vertices, its breath on the deformation
// layer, one finger held, the null renderer).
void BM_SquishyFrameHeldFinger(benchmark::State& state) {
    tb::Jobs::SetWorkerCount(4);
    toykit::ToySceneHarness toy;
    toy.Load("Game_82", [](tb::Scene&) { Game_82::BuildSquishies({}); });
    toy.PressAt(toy.ScreenPointOf(*tb::FindObject("Cat")));
    for (auto _ : state) toy.Step();
    tb::Jobs::SetWorkerCount(0);
}
BENCHMARK(BM_SquishyFrameHeldFinger)->Unit(benchmark::kMicrosecond);

// A whole frame of the stress ball under a held finger: skin, beads riding it, swelling.
void BM_StressBallFrameHeldFinger(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    toy.Load("Game_58", [](tb::Scene&) { Game_58::BuildBall({}); });
    toy.PressAt(toy.ScreenPointOf(*tb::FindObject("Ball")));
    for (auto _ : state) toy.Step();
}
BENCHMARK(BM_StressBallFrameHeldFinger)->Unit(benchmark::kMicrosecond);

// A whole frame of the slime with one finger in it.
void BM_SlimeFrameHeldFinger(benchmark::State& state) {
    toykit::ToySceneHarness toy;
    toy.Load("Game_20", [](tb::Scene&) { Game_20::BuildSlime({}); });
    toy.PressAt(toy.ScreenPointOf(*tb::FindObject("Dish/Slime")));
    for (auto _ : state) toy.Step();
}
BENCHMARK(BM_SlimeFrameHeldFinger)->Unit(benchmark::kMicrosecond);

// Scene-load costs: one squishy model at full density, and the stress ball's skin and net.
void BM_SquishyModelBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Game_82::MakeSquishyModel(Game_82::SquishyKind::Cat).mesh);
}
BENCHMARK(BM_SquishyModelBuild)->Unit(benchmark::kMillisecond);

void BM_StressBallSkinBuild(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Game_58::MakeStressBallSkin().mesh);
}
BENCHMARK(BM_StressBallSkinBuild)->Unit(benchmark::kMillisecond);

}  // namespace
