/*
 * Moves a part between its rest pose and a pressed pose through one number, the depth. Press and
 * Return set the direction and hand over to MoveTo, which tweens `depth_`, and Pose turns each
 * value into position, rotation and scale. Poses are worked out from the stored rest pose, so one
 * must exist before a motion starts.
 */
#include "toys/kit/PressTween.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/Weak.h"

namespace toykit {

void PressTween::Awake() {
    if (!hasRest_) SetRest();
}

tb::Transform* PressTween::Part() const {
    return target ? target.Get() : &GetTransform();
}

void PressTween::SetRest() {
    const tb::Transform* part = Part();
    if (!part) return;
    restPosition_ = part->LocalPosition();
    restRotation_ = part->LocalRotation();
    restScale_ = part->LocalScale();
    hasRest_ = true;
    depth_ = 0.0f;
}

void PressTween::Press(std::function<void()> onPressed) {
    pressed_ = true;
    MoveTo(1.0f, pressSeconds, std::move(onPressed));
}

void PressTween::Return(std::function<void()> onReturned) {
    pressed_ = false;
    MoveTo(0.0f, returnSeconds, std::move(onReturned));
}

void PressTween::Tap(std::function<void()> onReturned) {
    // Return is started by the press's completion, so a press cut short drops `onReturned` as
    // well.
    Press(Weak(this, [onReturned = std::move(onReturned)](PressTween& press) { press.Return(onReturned); }));
}

void PressTween::ResetToRest() {
    motion_.Kill();
    pressed_ = false;
    depth_ = 0.0f;
    Pose(0.0f);
}

bool PressTween::IsMoving() const {
    return motion_.IsActive();
}

void PressTween::MoveTo(float depth, float fullSeconds, std::function<void()> onArrived) {
    if (!hasRest_) SetRest();
    motion_.Kill();
    // The share of the way still to go, so a reversed motion keeps the part's speed.
    const float seconds = std::fmax(0.0f, fullSeconds) * std::fabs(depth - depth_);
    // With 0.1 seconds for the full way, a return from depth 0.4 takes 0.04 seconds; one already
    // at its goal takes 0.
    motion_ = tb::Tweens::Value(depth_, depth, seconds,
                                Weak(this,
                                     [](PressTween& press, float v) {
                                         // Unclamped: an ease that overshoots may carry the part past its
                                         // poses.
                                         press.depth_ = v;
                                         press.Pose(v);
                                     }))
                  .SetEase(ease)
                  .SetTarget(this)
                  .OnComplete(Weak(this, [depth, onArrived = std::move(onArrived)](PressTween& press) {
                      press.depth_ = depth;
                      press.Pose(depth);
                      // Called last, as it may start the next motion, which Tap does, and that one
                      // must set off from the final depth.
                      if (onArrived) onArrived();
                  }));
}

void PressTween::Pose(float depth) const {
    tb::Transform* part = Part();
    if (!part) return;
    part->SetLocalPosition(restPosition_ + pressOffset * depth);
    part->SetLocalRotation(tb::Quaternion::SlerpUnclamped(
        restRotation_, restRotation_ * tb::Quaternion::Euler(pressEuler), depth));
    // A rest scale of 2 with a press scale of 0.8 is 1.6 at depth 1 and 1.56 at an overshoot of
    // 1.1.
    part->SetLocalScale(
        tb::Vector3::LerpUnclamped(restScale_, tb::Vector3::Scale(restScale_, pressScale), depth));
}

void PressTween::DumpFields(nlohmann::json& out) const {
    out["depth"] = depth_;
    out["pressed"] = pressed_;
}

}  // namespace toykit
