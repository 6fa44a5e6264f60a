/*
 * Writes the wheel angle, negated and scaled by direction, as the parent's z, with y held at 0.
 */
#include "toys/Game_46/FidgetCube_Gear.h"

#include "platform/engine/Transform.h"

namespace Game_46 {

void FidgetCube_Gear::ApplyAngle(tb::Transform& parent) {
    parent.SetLocalEulerAngles({parent.LocalEulerAngles().x, 0.0f, -wheelAngle * direction});
}

}  // namespace Game_46
