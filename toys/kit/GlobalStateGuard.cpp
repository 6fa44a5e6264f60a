#include "toys/kit/GlobalStateGuard.h"

#include "platform/audio/AudioListener.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "toys/kit/ToyServices.h"

namespace toykit {

namespace {

// A world made later starts at these, so they are what a toy without one began with. Reading
// through Physics would install a world the toy may never use.
constexpr tb::Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
constexpr tb::Vector2 kDefaultGravity2D{0.0f, -9.81f};

std::array<uint32_t, 32> LayerCollisions() {
    std::array<uint32_t, 32> rows;
    rows.fill(~0u);
    if (!tb::PhysicsSystem::Find()) return rows;
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (tb::Physics::GetIgnoreLayerCollision(a, b)) rows[static_cast<size_t>(a)] &= ~(1u << b);
    return rows;
}

}  // namespace

GlobalStateGuard::GlobalStateGuard()
    : gravity_(tb::PhysicsSystem::Find() ? tb::Physics::Gravity() : kDefaultGravity),
      gravity2D_(tb::Physics2DSystem::Find() ? tb::Physics2D::Gravity() : kDefaultGravity2D),
      layers_(LayerCollisions()),
      timeScale_(tb::Time::timeScale()) {}

GlobalStateGuard::~GlobalStateGuard() {
    // A guard whose object never woke has no OnDisable or OnDestroy, yet the toy's other objects
    // may have run. The listener is left to the shell here: looking up the settings while a
    // scene is being freed is not safe, and the shell sets the listener at every scene load.
    if (!awoken_) RestoreWorld();
}

void GlobalStateGuard::Awake() {
    awoken_ = true;
}

void GlobalStateGuard::OnDisable() {
    Restore();
}

void GlobalStateGuard::OnDestroy() {
    // Disabled before it was destroyed, something may have changed since.
    Restore();
}

void GlobalStateGuard::Restore() const {
    RestoreWorld();
    tb::AudioListener::SetVolume(ToyServices::IsSoundOn() ? 1.0f : 0.0f);
}

void GlobalStateGuard::RestoreWorld() const {
    // Only what differs: setting gravity wakes every sleeping body.
    if (tb::PhysicsSystem::Find() && tb::Physics::Gravity() != gravity_) tb::Physics::SetGravity(gravity_);
    if (tb::PhysicsSystem::Find()) {
        for (int a = 0; a < 32; ++a) {
            for (int b = a; b < 32; ++b) {
                const bool collide = (layers_[static_cast<size_t>(a)] >> b & 1u) != 0;
                if (tb::Physics::GetIgnoreLayerCollision(a, b) == collide)
                    tb::Physics::IgnoreLayerCollision(a, b, !collide);
            }
        }
    }
    if (tb::Physics2DSystem::Find() && tb::Physics2D::Gravity() != gravity2D_) {
        tb::Physics2D::SetGravity(gravity2D_);
    }
    if (tb::Time::timeScale() != timeScale_) tb::Time::SetTimeScale(timeScale_);
}

}  // namespace toykit
