// Cutting meshes by planes: what a break costs in the frame it happens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/Hull.h"

namespace {

// A UV sphere of 50 × 50 quads: 5,000 triangles, some of them at the poles fans of slivers.
std::shared_ptr<tb::Mesh> FiveThousand() {
    return tb::ProceduralMesh::UvSphere(0.5f, 50, 50);
}

void BM_HullFromMesh(benchmark::State& state) {
    const auto mesh = FiveThousand();
    for (auto _ : state) benchmark::DoNotOptimize(tb::Hull::FromMesh(*mesh));
    state.counters["triangles"] = static_cast<double>(mesh->Triangles().size() / 3);
}
BENCHMARK(BM_HullFromMesh)->Unit(benchmark::kMicrosecond);

// One oblique cut with caps, and the two pieces' meshes.
void BM_SplitWithCaps(benchmark::State& state) {
    const tb::Hull hull = tb::Hull::FromMesh(*FiveThousand());
    for (auto _ : state) {
        tb::Hull copy = hull;
        tb::HullPieces pieces = copy.Split({0.05f, 0.02f, 0.0f}, {0.3f, 1.0f, 0.2f}, true, {});
        benchmark::DoNotOptimize(pieces.above.MakeMesh());
        benchmark::DoNotOptimize(pieces.below.MakeMesh());
    }
}
BENCHMARK(BM_SplitWithCaps)->Unit(benchmark::kMicrosecond);

// Two planes through one point, as a shatter makes them: up to four capped pieces and their meshes.
void BM_ShatterGeometry(benchmark::State& state) {
    const tb::Hull hull = tb::Hull::FromMesh(*FiveThousand());
    const tb::Vector3 normals[2] = {{0.3f, 1.0f, 0.2f}, {1.0f, -0.2f, 0.5f}};
    for (auto _ : state) {
        std::vector<tb::Hull> list{hull};
        for (const tb::Vector3& n : normals) {
            const size_t count = list.size();
            for (size_t i = 0; i < count; ++i) {
                tb::HullPieces p = list.front().Split({0.05f, 0.02f, 0.0f}, n, true, {});
                list.erase(list.begin());
                if (!p.above.IsEmpty()) list.push_back(std::move(p.above));
                if (!p.below.IsEmpty()) list.push_back(std::move(p.below));
            }
        }
        for (const tb::Hull& h : list) benchmark::DoNotOptimize(h.MakeMesh());
    }
}
BENCHMARK(BM_ShatterGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace
