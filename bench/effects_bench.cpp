// The CPU cost of the effects toys lean on: a frame of a busy particle system (simulation and
// its mesh) and rebuilding a camera-facing line, as a cable or an aim line does every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

namespace {

struct NullRender {
    tb::Engine engine;
    tb::RenderSystem& render = tb::RenderSystem::Install(engine, tb::RenderSystem::Backend::Null);
};

// `count` live particles with spin, damping, gravity and over-life curves, billboards or
// stretched; one 1/60 s step each iteration, births balancing deaths.
void BM_ParticleFrame(benchmark::State& state) {
    NullRender r;
    tb::ParticleSystem* ps = nullptr;
    {
        tb::BuildScope scope;
        ps = tb::SceneObject::Create("PS")->AddComponent<tb::ParticleSystem>();
        ps->randomSeed = 3;
        ps->maxParticles = 100000;
        ps->startLifetime = {1.5f, 2.5f};
        ps->rateOverTime = static_cast<float>(state.range(0)) / 2.0f;
        ps->startSpeed = {2, 4};
        ps->gravityModifier = 0.3f;
        ps->damping = 0.8f;
        ps->rotationOverLifetime = {-90, 90};
        ps->simulationSpace = tb::ParticleSystem::Space::World;
        ps->sizeOverLifetime = tb::AnimationCurve::Linear(0, 1, 1, 0);
        ps->colorOverLifetime = tb::Gradient::Between(tb::Color::white(), tb::Color(1, 1, 1, 0));
        if (state.range(1)) ps->renderMode = tb::ParticleSystem::RenderMode::Stretched;
    }
    ps->Emit(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) ps->Simulate(1.0f / 60);
    for (auto _ : state) {
        ps->Simulate(1.0f / 60);
        benchmark::DoNotOptimize(ps->BuiltMesh().VertexCount());
    }
    state.counters["particles"] = ps->ParticleCount();
}
BENCHMARK(BM_ParticleFrame)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

// A wavy line of `points` points with round joins and caps, rebuilt for a moving camera.
void BM_LineRebuild(benchmark::State& state) {
    NullRender r;
    auto* line = tb::SceneObject::Create("Line")->AddComponent<tb::LineRenderer>();
    std::vector<tb::Vector3> pts;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        pts.emplace_back(t * 10.0f, std::sin(t * 40.0f), std::cos(t * 17.0f));
    }
    line->SetPositions(std::move(pts));
    line->shape.join = tb::LineJoin::Round;
    line->shape.roundCaps = true;
    line->startWidth = 0.2f;
    line->endWidth = 0.05f;
    float eye = 0;
    for (auto _ : state) {
        eye += 0.01f;
        line->Build({.eye = {eye, 2, -10}, .forward = {0, 0, 1}, .orthographic = false, .valid = true});
        benchmark::DoNotOptimize(line->BuiltMesh().VertexCount());
    }
    state.counters["vertices"] = line->BuiltMesh().VertexCount();
}
BENCHMARK(BM_LineRebuild)->Arg(64)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
