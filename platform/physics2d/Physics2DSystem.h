#pragma once

#include <memory>

#include "platform/engine/EngineSubsystem.h"

namespace tb {

class Engine;

namespace detail {
class World2D;
class ContactTracker2D;
}  // namespace detail

// The 2D physics' place in the frame. Each fixed step (after FixedUpdate, after the 3D physics):
// moved transforms go to their bodies, Box2D steps once (8 velocity and 3 position iterations,
// continuous collision against static bodies, and between bullets), moved bodies write their
// poses back, and the step's contact and trigger notifications are delivered.
class Physics2DSystem : public EngineSubsystem {
public:
    Physics2DSystem();
    ~Physics2DSystem() override;
    Physics2DSystem(const Physics2DSystem&) = delete;
    Physics2DSystem& operator=(const Physics2DSystem&) = delete;

    // Adds the 2D physics to the engine unless it has it already; returns it either way. As with
    // the 3D physics, boot should install it rather than leave it to the first collider.
    static Physics2DSystem& Install(Engine& engine);
    static Physics2DSystem* Find();
    static Physics2DSystem* Get();

    int Order() const override { return 160; }
    void FixedStep(float dt) override;
    void Shutdown(Engine& engine) override;

    detail::World2D& World() { return *world_; }

private:
    std::unique_ptr<detail::World2D> world_;
    std::unique_ptr<detail::ContactTracker2D> contacts_;
};

}  // namespace tb
