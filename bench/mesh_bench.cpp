// Procedural modelling: what a toy pays to build its props while its scene loads, and what a
// cable rebuilt every frame costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"

namespace {

// A wavy 64-point outline: every corner smooth, half of them concave, so the faces' triangulation
// meets reflex corners throughout.
std::vector<tb::Vector2> Flower(int points) {
    std::vector<tb::Vector2> out;
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * tb::Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        const float r = 1.0f + 0.18f * std::cos(6.0f * a);
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return out;
}

void BM_ExtrudeBevelled(benchmark::State& state) {
    const auto outline = Flower(static_cast<int>(state.range(0)));
    tb::ExtrudeOptions options;
    options.depth = 0.4f;
    options.bevelRadius = 0.08f;
    options.bevelSegments = static_cast<int>(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(tb::ProceduralMesh::Extrude(outline, {}, options));
}
BENCHMARK(BM_ExtrudeBevelled)->Args({64, 8})->Args({256, 8})->Unit(benchmark::kMicrosecond);

// A cable of 64 simulated points, 12 sides: rebuilt when its points move.
void BM_SweepCable(benchmark::State& state) {
    std::vector<tb::Vector3> path;
    for (int i = 0; i < 64; ++i) {
        const float t = static_cast<float>(i) / 63.0f;
        path.emplace_back(4.0f * t, std::sin(5.0f * t) * 0.5f, std::cos(3.0f * t));
    }
    for (auto _ : state) benchmark::DoNotOptimize(tb::ProceduralMesh::Tube(path, 0.05f, 12));
}
BENCHMARK(BM_SweepCable)->Unit(benchmark::kMicrosecond);

// Twenty pieces of a prop baked into one mesh with two materials.
void BM_MergeParts(benchmark::State& state) {
    const auto box = tb::ProceduralMesh::RoundedBox({1, 1, 1}, 0.1f, 4);
    const auto knob = tb::ProceduralMesh::RoundedCylinder(0.3f, 0.2f, 0.05f, 4, 32);
    std::vector<tb::MeshPart> parts;
    for (int i = 0; i < 20; ++i) {
        parts.push_back({i % 2 ? box : knob,
                         tb::Matrix4x4::TRS({static_cast<float>(i), 0, 0},
                                            tb::Quaternion::Euler(0, 10.0f * i, 0), {1, 1, 1}),
                         std::nullopt, i % 2});
    }
    for (auto _ : state) benchmark::DoNotOptimize(tb::MergeMeshes(parts));
}
BENCHMARK(BM_MergeParts)->Unit(benchmark::kMicrosecond);

}  // namespace
