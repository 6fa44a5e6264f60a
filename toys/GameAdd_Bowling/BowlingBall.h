#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Camera;
class Rigidbody;
class Transform;
}  // namespace tb

namespace GameAdd_Bowling {

// The ball: waits at its spot until thrown, rolls under a gentle push, and once it lands in the
// pit ("Ground") it is put back behind its spot and glides home.
class BowlingBall : public tb::Component {
public:
    static constexpr float kReturnSeconds = 0.5f;

    // Set in the scene.
    float _speedExtend = 5.0f;
    float _minXPosition = -0.8f;
    float _maxXPosition = 0.8f;

    tb::Ref<tb::Camera> _mainCamera;
    tb::Ref<tb::Rigidbody> _rigid;
    tb::Ref<tb::Transform> _tranBowling;
    tb::Vector3 _posStart;
    tb::Vector3 _posReset;
    bool _isCanDrag = true;
    bool isDrag = false;
    // The force of the last throw, for tests and the scene dump.
    tb::Vector3 lastThrow;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const tb::Collision& collision) override;

    // Throws the ball with force `forceVector` for one step (and as much torque), if it is at rest.
    void OnDragBall(tb::Vector3 forceVector);
    // Slides the ball across the lane under the pointer.
    void OnMove();

    void DumpFields(nlohmann::json& out) const override;

private:
    void ReturnHome();
};

}  // namespace GameAdd_Bowling
