// Costs of the physics as the toys meet them: a fixed step while a pile of bodies settles, and
// bursts of ray casts into a cluttered scene, in 3D and 2D.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/base/Rng.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace {

// Frames one fixed step long, so a frame is a step.
tb::EngineOptions OneStepFrames() {
    tb::EngineOptions o;
    o.frameDelta = 0.02;
    return o;
}

// 200 boxes of 0.5 m dropped in two loose layers of 10 × 10 columns onto a floor; they
// land, topple and settle. Each benchmark iteration is one fixed step; the scene is rebuilt every
// 3 s of game time, so the figure covers falling, landing and settling (the sleeping tail included).
void Build3DPile(tb::Rng& rng) {
    tb::SceneObject* floor = tb::SceneObject::Create("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<tb::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    for (int i = 0; i < 200; ++i) {
        tb::SceneObject* box = tb::SceneObject::Create("Box");
        const float x = (i % 10) * 0.8f - 4.0f + rng.Value() * 0.1f;
        const float z = (i / 10 % 10) * 0.8f - 4.0f + rng.Value() * 0.1f;
        const float y = 0.6f + (i / 100) * 1.0f + rng.Value() * 0.3f;
        box->GetTransform().SetPosition({x, y, z});
        box->GetTransform().SetEulerAngles({rng.Value() * 40.0f, rng.Value() * 360.0f, rng.Value() * 40.0f});
        box->AddComponent<tb::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        box->AddComponent<tb::Rigidbody>();
    }
}

// One fixed step per iteration of a pile that `build` makes in an engine `install` sets up; the
// pile is made afresh every 150 steps (3 s), untimed.
template <typename Install, typename Build>
void StepSettlingPile(benchmark::State& state, Install install, Build build) {
    constexpr int StepsPerPile = 150;
    tb::Rng rng(7);
    std::unique_ptr<tb::Engine> engine;
    int step = StepsPerPile;
    for (auto _ : state) {
        if (step == StepsPerPile) {
            state.PauseTiming();
            engine.reset();
            engine = std::make_unique<tb::Engine>(OneStepFrames());
            install(*engine);
            build(rng);
            engine->Frame();
            step = 0;
            state.ResumeTiming();
        }
        engine->Frame();
        ++step;
    }
}

void BM_Physics3D_Step200SettlingBoxes(benchmark::State& state) {
    StepSettlingPile(
        state, [](tb::Engine& e) { tb::PhysicsSystem::Install(e); }, Build3DPile);
}
BENCHMARK(BM_Physics3D_Step200SettlingBoxes)->Unit(benchmark::kMicrosecond);

// 500 static spheres and boxes scattered through a 40 m cube, and 1,000 rays from random points
// in random directions, each up to 50 m long; one iteration is all 1,000 casts.
void BM_Physics3D_1000RaycastsInto500Colliders(benchmark::State& state) {
    tb::Engine engine(OneStepFrames());
    tb::PhysicsSystem::Install(engine);
    tb::Rng rng(11);
    auto inCube = [&rng] {
        return tb::Vector3(rng.Value() * 40 - 20, rng.Value() * 40 - 20, rng.Value() * 40 - 20);
    };
    for (int i = 0; i < 500; ++i) {
        tb::SceneObject* o = tb::SceneObject::Create("Clutter");
        o->GetTransform().SetPosition(inCube());
        if (i % 2) {
            o->AddComponent<tb::SphereCollider>()->SetRadius(0.3f + rng.Value());
        } else {
            o->AddComponent<tb::BoxCollider>()->SetSize(
                {0.5f + rng.Value(), 0.5f + rng.Value(), 0.5f + rng.Value()});
        }
    }
    std::vector<tb::Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        tb::Vector3 d(rng.Value() - 0.5f, rng.Value() - 0.5f, rng.Value() - 0.5f);
        rays.emplace_back(inCube(), d);
    }
    engine.Frame();
    int hits = 0;
    for (auto _ : state) {
        tb::RaycastHit hit;
        for (const tb::Ray& ray : rays) hits += tb::Physics::Raycast(ray, 50.0f, hit) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Physics3D_1000RaycastsInto500Colliders)->Unit(benchmark::kMicrosecond);

// The 2D pile: 200 boxes of 0.5 m in two loose rows of 100 columns, dropped onto a ground
// (the 2D figure for the same question).
void Build2DPile(tb::Rng& rng) {
    tb::SceneObject* ground = tb::SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<tb::BoxCollider2D>()->SetSize({100.0f, 1.0f});
    for (int i = 0; i < 200; ++i) {
        tb::SceneObject* box = tb::SceneObject::Create("Box");
        const float x = (i % 100) * 0.8f - 40.0f + rng.Value() * 0.1f;
        const float y = 0.6f + (i / 100) * 1.0f + rng.Value() * 0.3f;
        box->GetTransform().SetPosition({x, y, 0.0f});
        box->GetTransform().SetEulerAngles({0.0f, 0.0f, rng.Value() * 360.0f});
        box->AddComponent<tb::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        box->AddComponent<tb::Rigidbody2D>();
    }
}

void BM_Physics2D_Step200SettlingBoxes(benchmark::State& state) {
    StepSettlingPile(
        state, [](tb::Engine& e) { tb::Physics2DSystem::Install(e); }, Build2DPile);
}
BENCHMARK(BM_Physics2D_Step200SettlingBoxes)->Unit(benchmark::kMicrosecond);

// 500 static discs and boxes scattered over a 40 m square and 1,000 rays of up to 50 m.
void BM_Physics2D_1000RaycastsInto500Colliders(benchmark::State& state) {
    tb::Engine engine(OneStepFrames());
    tb::Physics2DSystem::Install(engine);
    tb::Rng rng(11);
    auto inSquare = [&rng] { return tb::Vector2(rng.Value() * 40 - 20, rng.Value() * 40 - 20); };
    for (int i = 0; i < 500; ++i) {
        tb::SceneObject* o = tb::SceneObject::Create("Clutter");
        o->GetTransform().SetPosition(inSquare());
        if (i % 2) {
            o->AddComponent<tb::CircleCollider2D>()->SetRadius(0.15f + 0.3f * rng.Value());
        } else {
            o->AddComponent<tb::BoxCollider2D>()->SetSize(
                {0.2f + 0.5f * rng.Value(), 0.2f + 0.5f * rng.Value()});
        }
    }
    std::vector<std::pair<tb::Vector2, tb::Vector2>> rays;
    for (int i = 0; i < 1000; ++i)
        rays.emplace_back(inSquare(), tb::Vector2(rng.Value() - 0.5f, rng.Value() - 0.5f));
    engine.Frame();
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays)
            hits += tb::Physics2D::Raycast(origin, direction, 50.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hit share"] =
        static_cast<double>(hits) / (1000.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Physics2D_1000RaycastsInto500Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
