#pragma once

#include <string>

#include "platform/physics/PhysicsTypes.h"

namespace tb {

// Surface properties of a collider. Colliders share materials through std::shared_ptr, so a change
// to a material reaches every collider that uses it at the next contact.
//
// The solver has one Coulomb coefficient per contact point: it uses the combined staticFriction
// while the surfaces stick (they slide slower than StickSpeed relative to each other) and the
// combined dynamicFriction once they slide. Bounciness 0 never bounces, 1 keeps the normal speed.
struct PhysicMaterial {
    static constexpr float StickSpeed = 0.05f;  // m/s

    std::string name = "Default";
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // What a collider without a material uses.
    static const PhysicMaterial& Default();

    // The value two touching materials get, by the mode that wins (see PhysicMaterialCombine):
    // Average (a + b) / 2, Minimum min(a, b), Multiply a·b, Maximum max(a, b).
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

}  // namespace tb
