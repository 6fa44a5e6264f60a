#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Rigidbody;
}

namespace Game_39 {

// One domino: it clicks (and taps) when something hits it hard enough, and counts once, the first
// time an "Item" meets it.
class Domino : public tb::Component {
public:
    // Above this contact impulse a touch is a hit that clicks.
    static constexpr float kClickImpulse = 0.1f;

    bool isFalling = false;
    tb::Vector3 posStart;
    tb::Vector3 eulerAngle;

    void Start() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    // Stands the domino back at its place, at rest.
    void OnReset();

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Ref<tb::Rigidbody> body_;
};

}  // namespace Game_39
