/*
 * Ties a Box2D world to the engine's fixed step and keeps the current engine's instance quick to
 * find. A step syncs and advances the world, then collects its contacts and delivers them. Get
 * installs the system on demand while Find only looks; both go through a cached pointer that holds
 * for one engine at a time.
 */
#include "platform/physics2d/Physics2DSystem.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics2d/detail/ContactTracker2D.h"
#include "platform/physics2d/detail/World2D.h"

namespace tb {

namespace {

// Found on the path of every query and collider; forgotten when the system dies.
Physics2DSystem* cachedSystem = nullptr;
Engine* cachedEngine = nullptr;

}  // namespace

Physics2DSystem::Physics2DSystem()
    : world_(std::make_unique<detail::World2D>()), contacts_(std::make_unique<detail::ContactTracker2D>()) {
    world_->B2().SetContactListener(contacts_.get());
}

Physics2DSystem::~Physics2DSystem() {
    // contacts_ is declared after world_ and so is destroyed first; the world must let go of the
    // listener before that.
    world_->B2().SetContactListener(nullptr);
    if (cachedSystem == this) {
        cachedSystem = nullptr;
        cachedEngine = nullptr;
    }
}

Physics2DSystem& Physics2DSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<Physics2DSystem>()) return *existing;
    return engine.AddSubsystem(std::make_unique<Physics2DSystem>());
}

Physics2DSystem* Physics2DSystem::Find() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (engine == cachedEngine && cachedSystem) return cachedSystem;
    Physics2DSystem* system = engine->GetSubsystem<Physics2DSystem>();
    // A miss is not cached, so a system installed later is found by the next call.
    if (system) {
        cachedEngine = engine;
        cachedSystem = system;
    }
    return system;
}

Physics2DSystem* Physics2DSystem::Get() {
    if (Physics2DSystem* system = Find()) return system;
    Engine* engine = Engine::Current();
    if (!engine) {
        LogOnce("physics2d.no-engine", LogLevel::Error, "2D physics was used with no engine running");
        return nullptr;
    }
    return &Install(*engine);
}

void Physics2DSystem::FixedStep(float dt) {
    world_->Sync();
    world_->Step(dt);
    contacts_->Collect(*world_);
    contacts_->Deliver();
}

void Physics2DSystem::Shutdown(Engine&) {
    contacts_->Clear();
}

}  // namespace tb
