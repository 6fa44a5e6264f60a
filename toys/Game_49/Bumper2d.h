#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"

namespace tb {
class Animator;
class Rigidbody2D;
struct Collision2D;
}  // namespace tb

namespace Game_49 {

// A round bumper: every hit bongs, flashes its ring, scores and kicks the ball away.
class Bumper2d : public tb::Component {
public:
    // Set in the scene.
    int numberScore = 0;
    // The kick, a force along the push away from the bumper at each contact point, for one step.
    float bumperForce = 4.0f;
    // The picture, whose animator has "BumperHit".
    tb::Ref<tb::Animator> bumperSprite;

    void OnCollisionEnter2D(const tb::Collision2D& collision) override;
    void FixedUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    // A hit is reported as the contact is found, a step before the solver bounces the ball off
    // the rubber. Pushed in that same step, the kick would only cancel the bounce (a ball coming
    // in at the kick's own speed would stop dead on the bumper), so it waits for the step after.
    struct Kick {
        tb::Ref<tb::Rigidbody2D> body;
        tb::Vector2 force;
        int stepsToWait = 1;
    };
    std::vector<Kick> kicks_;
};

}  // namespace Game_49
