#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace tb

namespace Game_23 {

// The cue ball: it can be aimed only while it is still, it shows the aim line on its first child,
// and potted it comes back to where it was shot from.
class WhiteBall : public tb::Component {
public:
    // Set in the scene: the speed and spin below which the ball counts as still.
    float minTimeToChangeState = 0.2f;

    tb::Ref<tb::Transform> _trans;
    tb::Ref<tb::Rigidbody> _rigid;
    tb::Ref<tb::LineRenderer> _lineRenderer;
    tb::Vector3 _defaultPos;
    tb::Vector3 _previousPos;

    void Awake() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    bool IsMoving() const;
    void SetLine(tb::Vector3 newPos);
    void HideLine();
    void SetPreviousPos();
    void OnReset();

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_23
