#pragma once

#include "platform/engine/Component.h"

namespace Game_PopItDice {

// Turns its object about its own z axis at a steady rate while active (the win screen's burst).
class Spinner : public tb::Component {
public:
    float degreesPerSecond = 18.0f;

    void Update() override;
};

}  // namespace Game_PopItDice
