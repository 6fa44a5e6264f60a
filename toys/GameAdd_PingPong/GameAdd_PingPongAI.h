#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Collider;
class Rigidbody;
class Transform;
}  // namespace tb

namespace GameAdd_PingPong {

class GameAdd_PingPongBall;

// The computer's side: its paddle slides along its end after the ball, a little behind it, and
// returns a ball that comes into its trigger toward one of its targets on the player's half.
class GameAdd_PingPongAI : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<GameAdd_PingPongBall> _ball;
    std::vector<tb::Ref<tb::Transform>> _transformTarget;
    float _timeChangePosition = 0.3f;
    float _rangeX = 6.0f;

    tb::Vector3 _velocityChange;
    tb::Ref<tb::Transform> _transformBall;

    void OnUpdateMove();
    void OnAddVelocity(tb::Rigidbody* rigid);

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(tb::Collider& other) override;
};

}  // namespace GameAdd_PingPong
