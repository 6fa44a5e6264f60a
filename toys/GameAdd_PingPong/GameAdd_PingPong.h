#pragma once

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {
class Camera;
class Collider;
class Rigidbody;
class Transform;
}  // namespace tb

namespace GameAdd_PingPong {

// The player's side: the paddle follows the finger over the near half, and a ball that comes into
// its trigger is shot to a random point of the far half. The toy plays at its own gravity and
// time scale, which the toy's guard gives back when it is left.
class GameAdd_PingPong : public SingletonComponent<GameAdd_PingPong> {
public:
    // Set in the scene.
    float _TimeScale = 1.0f;
    tb::Vector3 _Gravity{0.0f, -9.81f, 0.0f};
    float Force = 13.0f;
    float UpForce = 8.5f;
    float RangeX = 5.0f;
    tb::Ref<tb::Transform> _paddle;
    float _smoothTimeMove = 0.05f;
    tb::Ref<tb::Transform> _minPosition, _maxPosition;

    tb::Ref<tb::Camera> _mainCamera;
    float _height = 0;
    tb::Vector3 _velocitySmooth;
    tb::Vector3 _GravityDefault;

    // Where the paddle goes for the pointer at `screen` (clamped to the screen first).
    tb::Vector3 TargetFor(tb::Vector2 screen) const;
    void OnMovePaddleNoSmooth();
    void OnMovePaddle();
    // Sends the ball to a random point of the far half.
    void OnAddVelocity(tb::Rigidbody* rigid);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(tb::Collider& other) override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Vector2 Pointer() const;
    // The press in hand began over the scene, not over a control.
    bool dragging_ = false;
};

}  // namespace GameAdd_PingPong
