#pragma once

#include "toys/Game_46/ButtonRotate.h"

namespace Game_46 {

// The gear: a dial about `gearTr` whose parent keeps its own x and turns about z.
class FidgetCube_Gear : public ButtonRotate {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> gearTr;

protected:
    const tb::Transform* Pivot() const override { return gearTr.Get(); }
    void ApplyAngle(tb::Transform& parent) override;
};

}  // namespace Game_46
