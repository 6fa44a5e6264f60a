/*
 * Finds or creates the physics subsystem of the current engine and drives its world, contact
 * tracker and pointer events through the engine's hooks. Lookups go through a file-wide cache that
 * Find fills and the destructor clears. Get builds on Find and falls back to Install, so callers
 * need not care whether the physics exists yet.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/physics/detail/PointerEvents.h"

namespace tb {

namespace {

// Finding the system is on the path of every query and every collider, so the last answer is
// kept; the system forgets it when it dies.
PhysicsSystem* cachedSystem = nullptr;
Engine* cachedEngine = nullptr;

}  // namespace

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<detail::PhysicsWorld>()),
      contacts_(std::make_unique<detail::ContactTracker>()),
      pointer_(std::make_unique<detail::PointerEvents>()) {}

PhysicsSystem::~PhysicsSystem() {
    // Only the cached instance clears the cache, so the death of another engine's system leaves a
    // valid entry alone.
    if (cachedSystem == this) {
        cachedSystem = nullptr;
        cachedEngine = nullptr;
    }
}

PhysicsSystem& PhysicsSystem::Install(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<PhysicsSystem>()) return *existing;
    return engine.AddSubsystem(std::make_unique<PhysicsSystem>());
}

PhysicsSystem* PhysicsSystem::Find() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // The engine must match too, so a change of current engine forces a fresh lookup. A failed
    // lookup is not cached, which lets a system installed later be found.
    if (engine == cachedEngine && cachedSystem) return cachedSystem;
    PhysicsSystem* system = engine->GetSubsystem<PhysicsSystem>();
    if (system) {
        cachedEngine = engine;
        cachedSystem = system;
    }
    return system;
}

PhysicsSystem* PhysicsSystem::Get() {
    if (PhysicsSystem* system = Find()) return system;
    Engine* engine = Engine::Current();
    if (!engine) {
        LogOnce("physics.no-engine", LogLevel::Error, "Physics was used with no engine running");
        return nullptr;
    }
    return &Install(*engine);
}

void PhysicsSystem::ProcessInput(Engine& engine) {
    pointer_->Process(engine, *world_);
}

void PhysicsSystem::FixedStep(float dt) {
    // Sync must precede Step, or the step would run on stale poses; contacts are gathered in full
    // before any is delivered.
    world_->Sync();
    world_->Step(dt);
    contacts_->Collect(*world_);
    contacts_->Deliver();
}

void PhysicsSystem::Animate(float, float) {
    if (const Engine* engine = Engine::Current()) world_->Interpolate(engine->Clock().fixedAlpha);
}

void PhysicsSystem::Shutdown(Engine&) {
    contacts_->Clear();
    pointer_->Clear();
}

}  // namespace tb
