#pragma once

#include "platform/math/Color.h"

namespace GameAdd_Fluid {

// One injection of dye and velocity: the finger, or a random hit.
struct FluidPoint {
    bool down = false;
    bool moved = false;
    tb::Color color{1, 0, 0, 1};
    // Target pixels from the bottom-left corner.
    float x = 0;
    float y = 0;
    // Velocity to inject, in target pixels per step.
    float dx = 0;
    float dy = 0;
    int index = 0;
};

}  // namespace GameAdd_Fluid
