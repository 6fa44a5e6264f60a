// The cost of the tween phase: the game animates almost everything with tweens, so 10,000 running
// at once must advance in well under a millisecond.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int TweenCount = 10000;
constexpr float FrameDelta = 1.0f / 60.0f;

// 10,000 float tweens whose setters write into an array: one tween phase per iteration.
void BM_Advance10000ValueTweens(benchmark::State& state) {
    tb::Engine engine;
    tb::TweenSystem& system = tb::TweenSystem::Install(engine);
    std::vector<float> values(TweenCount);
    for (float& value : values) {
        float* out = &value;
        tb::Tweens::Value(0, 1, 1, [out](float v) { *out = v; }).SetLoops(-1, tb::LoopType::Yoyo);
    }
    for (auto _ : state) {
        system.Animate(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Advance10000ValueTweens)->Unit(benchmark::kMicrosecond);

// 10,000 objects, each with a LocalMove on its Transform: one tween phase per iteration.
void BM_Advance10000LocalMoves(benchmark::State& state) {
    tb::Engine engine;
    tb::TweenSystem& system = tb::TweenSystem::Install(engine);
    std::vector<tb::Transform*> transforms;
    for (int i = 0; i < TweenCount; ++i) {
        tb::Transform& t = tb::SceneObject::Create("o")->GetTransform();
        tb::Tweens::LocalMove(t, {1, 2, 3}, 1).SetLoops(-1, tb::LoopType::Yoyo);
        transforms.push_back(&t);
    }
    for (auto _ : state) {
        system.Animate(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(transforms.back()->LocalPosition());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Advance10000LocalMoves)->Unit(benchmark::kMicrosecond);

// The same 10,000 moves inside whole engine frames, for comparison with an empty frame.
void BM_FrameWith10000LocalMoves(benchmark::State& state) {
    tb::Engine engine;
    tb::TweenSystem::Install(engine);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        tb::Tweens::LocalMove(tb::SceneObject::Create("o")->GetTransform(), {1, 2, 3}, 1)
            .SetLoops(-1, tb::LoopType::Yoyo);
    }
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameWith10000LocalMoves)->Arg(0)->Arg(TweenCount)->Unit(benchmark::kMicrosecond);

// Making 10,000 short tweens and running them to their end, the pool reusing its slots.
void BM_MakeAndFinish10000Tweens(benchmark::State& state) {
    tb::Engine engine;
    tb::TweenSystem& system = tb::TweenSystem::Install(engine);
    std::vector<float> values(TweenCount);
    for (auto _ : state) {
        for (float& value : values) {
            float* out = &value;
            tb::Tweens::Value(0, 1, 0, [out](float v) { *out = v; });
        }
        system.Animate(FrameDelta, FrameDelta);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_MakeAndFinish10000Tweens)->Unit(benchmark::kMicrosecond);

// A sequence of 100 moves per object, 100 objects: sequences driving their parts.
void BM_Advance100SequencesOf100(benchmark::State& state) {
    tb::Engine engine;
    tb::TweenSystem& system = tb::TweenSystem::Install(engine);
    for (int i = 0; i < 100; ++i) {
        tb::Transform& t = tb::SceneObject::Create("o")->GetTransform();
        tb::Sequence seq = tb::Tweens::NewSequence();
        for (int k = 0; k < 100; ++k) seq.Join(tb::Tweens::LocalMoveX(t, static_cast<float>(k), 1));
        seq.SetLoops(-1, tb::LoopType::Yoyo);
    }
    for (auto _ : state) system.Animate(FrameDelta, FrameDelta);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_Advance100SequencesOf100)->Unit(benchmark::kMicrosecond);

}  // namespace
