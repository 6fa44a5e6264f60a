#pragma once

#include <cstdint>

namespace tb {

// How AddForce and AddTorque change a body's velocity during one fixed step of length dt:
//   Force           Δv = F·dt/m   (Δω = I⁻¹·τ·dt)   applied over the next step
//   Acceleration    Δv = a·dt     (Δω = α·dt)       applied over the next step, mass ignored
//   Impulse         Δv = J/m      (Δω = I⁻¹·L)      at once
//   VelocityChange  Δv = Δv       (Δω = Δω)         at once, mass ignored
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about, as flags. The axes are the world's.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) &
                                             static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr RigidbodyConstraints& operator|=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a | b;
}
constexpr RigidbodyConstraints& operator&=(RigidbodyConstraints& a, RigidbodyConstraints b) {
    return a = a & b;
}
// True when every flag of `flags` is set in `value`.
constexpr bool HasFlags(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (value & flags) == flags;
}

// Interpolate shows the pose blended between the last two fixed steps, so a body moves smoothly
// when frames and fixed steps do not line up; the body itself stays where the step left it.
enum class RigidbodyInterpolation { None, Interpolate };

// Continuous sweeps fast bodies along their path each step, so they stop at what they would pass.
// Discrete bodies are swept too, but only when a step would carry them further than their own
// inner radius, which is when a plain step could let them pass through a thin wall.
enum class CollisionDetectionMode { Discrete, Continuous };

// Whether a query reports trigger colliders: UseGlobal follows Physics::QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How the friction or bounciness of two touching materials combine. When the two materials ask
// for different modes, the higher one in Average < Minimum < Multiply < Maximum wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

}  // namespace tb
