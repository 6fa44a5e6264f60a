#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Rigidbody;
class Transform;
}  // namespace tb

namespace Game_23 {

// One coloured ball: it clicks against the others and drops into a pocket.
class Ball : public tb::Component {
public:
    // Another ball must be moving faster than this for a contact to click.
    static constexpr float kClickSpeed = 1.0f;

    tb::Ref<tb::Transform> _trans;
    tb::Ref<tb::Rigidbody> _rigid;
    tb::Vector3 _defaultPos;

    void Awake() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    void OnReset();
    void PlaySound();
};

}  // namespace Game_23
