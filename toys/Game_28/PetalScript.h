#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {
class Rigidbody;
}

namespace Game_28 {

class FlowerGame;

// A petal of the flower: where it grows (its world pose on its first frame) and whether it is
// still on the flower. A plucked petal that lands on a fallen one asks the flower whether it has
// come to its end, as landing on the ground does. Falling, it sways from side to side.
class PetalScript : public tb::Component {
public:
    tb::Vector3 posStart;
    tb::Quaternion quaternionStart;
    bool isDefault = true;
    tb::Ref<tb::Rigidbody> rigid;
    tb::Ref<FlowerGame> flowerGame;
    int restLayer = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    // Back on the flower: its pose and layer, kinematic, without gravity, not plucked.
    void Regrow();

    void DumpFields(nlohmann::json& out) const override;

private:
    float phase_ = 0.0f;
};

}  // namespace Game_28
