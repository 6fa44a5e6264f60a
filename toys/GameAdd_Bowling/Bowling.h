#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {
class Collider;
class Rigidbody;
class Transform;
}  // namespace tb

namespace GameAdd_Bowling {

// One pin. It is watched while it stands or is in play; once it has fallen (tipped past 20° and
// lying still, or down in the pit) it shrinks away and is switched off until the rack comes back.
class Bowling : public tb::Component {
public:
    static constexpr float kUprightDegrees = 20.0f;
    static constexpr float kPitHeight = -1.0f;
    static constexpr float kShrinkSeconds = 0.75f;
    static constexpr float kDropSeconds = 0.5f;

    // Set in the scene.
    float _MinVelocityToChangeStateIdle = 1.0f;

    tb::Ref<tb::Rigidbody> _rigid;
    tb::Ref<tb::Transform> _tranPin;
    tb::Vector3 _posStart;
    tb::Quaternion _rotationStart;
    tb::Vector3 _scaleStart;
    tb::Vector3 _posReset;
    bool isChecking = true;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    // Puts the pin back: dropped in from above its spot, watched again once it is down.
    void OnReset();

    // Whether a pin turned `tiltDegrees` from its standing pose, at `height`, moving at `speed` and
    // turning at `spin`, has fallen. A pin in the pit has, however it stands there.
    static bool HasFallen(float tiltDegrees, float height, float speed, float spin, float stillBelow);
    // Degrees between the pin's axis in two poses, as the watch measures the tilt.
    static float TiltDegrees(tb::Quaternion a, tb::Quaternion b);

    void DumpFields(nlohmann::json& out) const override;

private:
    void Fall();
    void SetSolid(bool solid);
};

}  // namespace GameAdd_Bowling
