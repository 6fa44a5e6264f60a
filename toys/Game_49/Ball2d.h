#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tb {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace tb

namespace Game_49 {

// The ball: a swept circle (a bullet, so it meets the moving flippers and never slips through
// them). Falling into the drain sends it straight back up the middle, between the flippers.
class Ball2d : public tb::Component {
public:
    // The relaunch out of the drain: up the table, a little to one side or the other.
    static constexpr float kRelaunchUp = 16.5f;
    static constexpr float kRelaunchSide = 1.0f;

    bool isAlive = false;
    tb::Ref<tb::Transform> tr;
    tb::Ref<tb::Rigidbody2D> rb;
    // Set in the scene: the picture of the ball, a child of it.
    tb::Ref<tb::Transform> ballSprite;

    // Back to the middle of the table at its height, launched up.
    void Relaunch();

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(tb::Collider2D& other) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    // Where the body stood before the last physics step: the picture is drawn between that and
    // where it stands now, so the ball glides at every frame rate instead of stepping.
    tb::Vector2 fromPose_;
    bool hasFrom_ = false;
};

}  // namespace Game_49
