// Per-frame costs of the object model and deferred work, measured over real engine frames.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

struct Spinner : tb::Component {
    float angle = 0;
    void Update() override { angle += tb::Time::deltaTime(); }
};

// A frame of 1,000 objects whose components have a trivial Update.
void BM_FrameWith1000TrivialUpdates(benchmark::State& state) {
    tb::Engine engine;
    for (int i = 0; i < 1000; ++i) tb::SceneObject::Create("o")->AddComponent<Spinner>();
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_FrameWith1000TrivialUpdates)->Unit(benchmark::kMicrosecond);

struct Host : tb::Component {};

tb::Routine WaitForever() {
    for (;;) co_await tb::NextFrame();
}

tb::Routine WaitSeconds() {
    for (;;) co_await tb::Seconds(0.001f);
}

// 10,000 routines resuming on every frame (the frame cost minus an empty frame is theirs).
void BM_Resume10000Routines(benchmark::State& state) {
    tb::Engine engine;
    Host* host = tb::SceneObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(state.range(0) ? WaitSeconds() : WaitForever());
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_Resume10000Routines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    tb::Engine engine;
    engine.Frame();
    for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// A scene switch that destroys 1,000 objects and builds 1,000 new ones.
void BM_SceneSwitch1000Objects(benchmark::State& state) {
    tb::Engine engine;
    engine.Scenes().Register(-1, "S", [](tb::Scene&) {
        for (int i = 0; i < 1000; ++i) tb::SceneObject::Create("o")->AddComponent<Spinner>();
    });
    for (auto _ : state) {
        engine.Scenes().LoadScene("S");
        engine.Frame();
    }
}
BENCHMARK(BM_SceneSwitch1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
