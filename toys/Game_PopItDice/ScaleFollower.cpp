/*
 * Copies the leader's local scale onto this object in LateUpdate, writing only a changed value;
 * without a leader nothing happens.
 */
#include "toys/Game_PopItDice/ScaleFollower.h"

#include "platform/engine/Transform.h"

namespace Game_PopItDice {

void ScaleFollower::LateUpdate() {
    const tb::Transform* from = leader.Get();
    if (!from) return;
    const tb::Vector3 scale = from->LocalScale();
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

}  // namespace Game_PopItDice
