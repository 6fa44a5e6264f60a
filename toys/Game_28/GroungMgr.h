#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_28 {

class FlowerGame;

// The grass: whatever lands on it asks the flower whether every petal has gone.
class GroungMgr : public tb::Component {
public:
    tb::Ref<FlowerGame> flowerGame;

    void OnCollisionEnter(const tb::Collision& collision) override;
};

}  // namespace Game_28
