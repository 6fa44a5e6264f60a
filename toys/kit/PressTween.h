#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class Transform;
}

namespace toykit {

// A part that goes down when pressed and comes back when let go: a button, a key, a plunger, a
// rocker. The pressed pose is given as offsets from the rest pose, which is taken once, when the
// component wakes (or on SetRest), and never from wherever a motion left the part.
//
// Press and Return each kill the motion under way before they start, then move on from where
// the part is: a press that is let go half-way returns from half-way, in half the time, and
// pressing fast never stacks two motions fighting over the part, nor lets it creep. A motion
// that is cut short does not report; only one that arrives calls its callback.
class PressTween : public tb::Component {
public:
    // Set in the scene.
    // The part that moves; none: this object's transform.
    tb::Ref<tb::Transform> target;
    // Pressed pose: the local position moved by `pressOffset`, turned by `pressEuler` (degrees,
    // after the rest turn) and scaled component-wise by `pressScale`.
    tb::Vector3 pressOffset;
    tb::Vector3 pressEuler;
    tb::Vector3 pressScale = tb::Vector3::one();
    float pressSeconds = 0.1f;
    float returnSeconds = 0.1f;
    tb::Ease ease = tb::Ease::OutQuad;

    void Awake() override;

    void Press(std::function<void()> onPressed = {});
    void Return(std::function<void()> onReturned = {});
    // A full press, then the return; `onReturned` when it is back.
    void Tap(std::function<void()> onReturned = {});
    // Snaps to rest (nothing runs any more).
    void ResetToRest();
    // Takes the target's pose now as the rest pose.
    void SetRest();

    // 0 at rest, 1 fully pressed.
    float Depth() const { return depth_; }
    // Heading down, or down.
    bool IsPressed() const { return pressed_; }
    bool IsMoving() const;

    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Transform* Part() const;
    void MoveTo(float depth, float fullSeconds, std::function<void()> onArrived);
    void Pose(float depth) const;

    tb::Vector3 restPosition_;
    tb::Quaternion restRotation_ = tb::Quaternion::identity();
    tb::Vector3 restScale_ = tb::Vector3::one();
    bool hasRest_ = false;
    float depth_ = 0.0f;
    bool pressed_ = false;
    tb::TweenHandle motion_;
};

}  // namespace toykit
