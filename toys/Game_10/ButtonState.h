#pragma once

#include "platform/math/Vector3.h"

namespace Quenlo::GameAdd::Game_10 {

// One pose of a switch's moving part: local position and local Euler angles.
struct ButtonState {
    tb::Vector3 pos;
    tb::Vector3 rot;
};

}  // namespace Quenlo::GameAdd::Game_10
