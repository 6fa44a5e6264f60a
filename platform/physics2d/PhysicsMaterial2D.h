#pragma once

#include <string>

namespace tb {

// Surface properties of a 2D collider, shared through std::shared_ptr. Two touching materials
// combine as friction = √(f₁·f₂) and bounciness = max(b₁, b₂); bounces need an approach speed of
// at least 1 m/s, below which contacts rest.
struct PhysicsMaterial2D {
    std::string name = "Default";
    float friction = 0.4f;
    float bounciness = 0.0f;

    static const PhysicsMaterial2D& Default() {
        static const PhysicsMaterial2D material;
        return material;
    }
};

}  // namespace tb
