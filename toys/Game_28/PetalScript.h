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

// One petal of the flower, a child of it: kinematic and weightless while it is on the flower,
// a light body with drag once plucked, so it flutters down and settles on the grass.
class PetalScript : public tb::Component {
public:
    // The world pose it grows back to, taken on its first frame.
    tb::Vector3 posStart;
    tb::Quaternion quaternionStart;
    // Still on the flower.
    bool isDefault = true;
    tb::Ref<tb::Rigidbody> rigid;

    // How hard a falling petal is rocked from side to side (m/s²) and how fast (rad/s): drag
    // alone would drop it straight down like a card.
    float flutter = 5.0f;
    float flutterRate = 6.5f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const tb::Collision& collision) override;
    void DumpFields(nlohmann::json& out) const override;

    // Back on the flower at its first pose, held still.
    void Regrow();
    // Plucked: falling until it first comes down on something.
    void Pluck();
    // It came down on the grass, a leaf or a fallen petal. Only its first touch-down after the
    // pluck is a landing: a petal already lying there that rocks and touches again is not.
    void Land();
    bool Landed() const { return landed_; }

private:
    FlowerGame* Flower() const;

    float phase_ = 0.0f;
    bool landed_ = false;
};

}  // namespace Game_28
