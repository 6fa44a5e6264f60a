#pragma once

#include "platform/engine/Component.h"

namespace Game_65 {

// Turns a roller about its own x axis, `_speed` degrees a second.
class ShredRotate : public tb::Component {
public:
    float _speed = 180.0f;
    tb::Transform* thisTrans = nullptr;

    void Awake() override;
    void Update() override;
};

}  // namespace Game_65
