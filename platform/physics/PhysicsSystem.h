#pragma once

#include <memory>

#include "platform/engine/EngineSubsystem.h"

namespace tb {

class Engine;

namespace detail {
class PhysicsWorld;
class ContactTracker;
class PointerEvents;
}  // namespace detail

// The 3D physics' place in the frame. Each fixed step (after FixedUpdate): moved transforms go
// to their bodies, Bullet steps once, moved bodies write their poses back, and the contact and
// trigger notifications of the step are delivered. Each frame it also shows interpolating bodies
// between their last two poses, and in ProcessInput sends pointer events to colliders.
class PhysicsSystem : public EngineSubsystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // Adds the physics to the engine unless it has it already; returns it either way. Boot should
    // install it: the first collider or query installs it otherwise, which must not happen from
    // inside another subsystem's hook (the engine's list of subsystems would change under it).
    static PhysicsSystem& Install(Engine& engine);
    // The current engine's physics, or null.
    static PhysicsSystem* Find();
    // The same, installed on first use; null (with a log line) only when there is no engine.
    static PhysicsSystem* Get();

    int Order() const override { return 150; }
    void ProcessInput(Engine& engine) override;
    void FixedStep(float dt) override;
    void Animate(float dt, float unscaledDt) override;
    void Shutdown(Engine& engine) override;

    detail::PhysicsWorld& World() { return *world_; }
    detail::ContactTracker& Contacts() { return *contacts_; }

private:
    std::unique_ptr<detail::PhysicsWorld> world_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::unique_ptr<detail::PointerEvents> pointer_;
};

}  // namespace tb
