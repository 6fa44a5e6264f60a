#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game_28 {

class FlowerGame;

// The grass under the flower: whatever lands on it asks the flower whether all its petals are
// down, so it can grow them back.
class GroungMgr : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<FlowerGame> flowerGame;

    void Start() override;
    void OnCollisionEnter(const tb::Collision& collision) override;
};

}  // namespace Game_28
