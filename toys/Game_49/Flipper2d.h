#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Rigidbody2D;
}

namespace Game_49 {

// A flipper: a dynamic bar on a hinge at its outer end, limited to its stroke. Each physics step
// the rules push its centre up (held) or down (let go); the hinge turns that into the flip.
class Flipper2d : public tb::Component {
public:
    float flipForce = 500.0f;
    // Set in the scene; true again once the flipper has been let go, so a press thwacks once.
    bool canPlaySound = true;
    tb::Ref<tb::Rigidbody2D> rb;

    void FlipUp();
    void FlipDown();

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_49
