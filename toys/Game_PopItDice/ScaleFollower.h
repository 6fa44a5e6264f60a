#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_PopItDice {

// Gives its object the local scale of `leader` after every frame's tweens. A backing shape
// cannot be the label's child (children draw over their parent), so it follows from beside it.
class ScaleFollower : public tb::Component {
public:
    tb::Ref<tb::Transform> leader;

    void LateUpdate() override;
};

}  // namespace Game_PopItDice
