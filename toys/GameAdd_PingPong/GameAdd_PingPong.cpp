/*
 * Turns pointer input into paddle positions, and a ball's entry into the paddle's trigger into a
 * launch. Start has to run first: it caches the camera and the height that TargetFor needs to turn
 * a screen point into a world point. Update then snaps the paddle on a press and smooths it
 * through the drag, while the launch runs separately on the trigger event and replaces the ball's
 * velocity outright.
 */
#include "toys/GameAdd_PingPong/GameAdd_PingPong.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongBall.h"

namespace GameAdd_PingPong {

void GameAdd_PingPong::Start() {
    _mainCamera = tb::Camera::Main();
    // Camera height above y = 2, measured once: a camera raised or lowered later would leave
    // TargetFor with a stale depth.
    if (const tb::Camera* camera = _mainCamera.Get()) _height = camera->GetTransform().Position().y - 2.0f;
    if (!_paddle) _paddle = &GetTransform();
    tb::Time::SetTimeScale(_TimeScale);
    _GravityDefault = tb::Physics::Gravity();
    tb::Physics::SetGravity(_Gravity);
    // The banner, and giving back the gravity and the time scale when the toy goes, are the
    // chassis's.
}

tb::Vector2 GameAdd_PingPong::Pointer() const {
    const tb::Vector3 p = tb::Input::PointerPosition();
    return {p.x, p.y};
}

tb::Vector3 GameAdd_PingPong::TargetFor(tb::Vector2 screen) const {
    const tb::Camera* camera = _mainCamera.Get();
    const tb::Transform* paddle = _paddle.Get();
    // Without a camera the paddle's own position is the target, so it stays where it is.
    if (!camera || !paddle) return paddle ? paddle->Position() : tb::Vector3();
    const float x = std::clamp(screen.x, 0.0f, static_cast<float>(tb::Screen::Width()));
    const float y = std::clamp(screen.y, 0.0f, static_cast<float>(tb::Screen::Height()));
    const tb::Ray ray = camera->ScreenPointToRay({x, y, 0});
    const float a = tb::Vector3::Angle(ray.direction, tb::Vector3::down()) * tb::Mathf::Deg2Rad;
    const float c = std::cos(a);
    // The length of a ray, leaning by this angle from straight down, that descends _height: 10 at
    // 60 degrees gives 10 / 0.5 = 20. A level ray would divide by zero, hence the 1.
    const float depth = _height / (c == 0.0f ? 1.0f : c);
    const tb::Vector3 p = camera->ScreenToWorldPoint({x, y, depth});
    const float lo = _minPosition ? _minPosition->Position().z : p.z;
    const float hi = _maxPosition ? _maxPosition->Position().z : p.z;
    // The markers may be given in either order. If one is missing, p.z itself becomes a bound and
    // the depth is not limited at all.
    return {p.x, p.y, std::clamp(p.z, std::min(lo, hi), std::max(lo, hi))};
}

void GameAdd_PingPong::OnMovePaddleNoSmooth() {
    if (tb::Transform* paddle = _paddle.Get()) paddle->SetPosition(TargetFor(Pointer()));
    // Speed left over from an earlier drag would otherwise carry into the first smoothed step
    // after this snap.
    _velocitySmooth = {};
}

void GameAdd_PingPong::OnMovePaddle() {
    tb::Transform* paddle = _paddle.Get();
    if (!paddle) return;
    paddle->SetPosition(tb::Vector3::SmoothDamp(paddle->Position(), TargetFor(Pointer()), _velocitySmooth,
                                                _smoothTimeMove, tb::Mathf::Infinity, tb::Time::deltaTime()));
}

void GameAdd_PingPong::Update() {
    if (tb::Input::PointerDown()) {
        // A press on the overlay or another control is not a move of the paddle.
        dragging_ = !tb::Input::IsPointerOverUI();
        if (dragging_) OnMovePaddleNoSmooth();
    } else if (tb::Input::PointerHeld() && dragging_) {
        OnMovePaddle();
    }
    if (!tb::Input::PointerHeld()) dragging_ = false;
}

void GameAdd_PingPong::OnTriggerEnter(tb::Collider& other) {
    if (!other.Owner().CompareTag("Ball")) return;
    tb::Rigidbody* rigid = other.GetComponentInParent<tb::Rigidbody>();
    GameAdd_PingPongBall* ball = other.GetComponentInParent<GameAdd_PingPongBall>();
    // Between a point and the next serve the ball waits where it fell: nobody plays it.
    if (ball && !ball->InPlayOrServe()) return;
    OnAddVelocity(rigid);
}

void GameAdd_PingPong::OnAddVelocity(tb::Rigidbody* rigid) {
    if (!rigid) return;
    // A ball hanging at the serve is kinematic, so it is released before it gets its velocity.
    rigid->SetIsKinematic(false);
    const tb::Vector3 target(tb::Random::Range(-RangeX, RangeX), 0.0f, tb::Random::Range(1.0f, 2.5f));
    // The aim includes the drop to y = 0, which takes a little off UpForce: from (0, 2, -10) to
    // (0, 0, 2) at the default forces, the ball leaves with about 6.4 up and 12.8 forward.
    const tb::Vector3 to = target - GetTransform().Position();
    const tb::Vector3 u = to.Magnitude() < 0.00001f ? tb::Vector3() : to.Normalized();
    rigid->SetVelocity(u * Force + tb::Vector3::up() * UpForce);
}

void GameAdd_PingPong::DumpFields(nlohmann::json& out) const {
    out["_TimeScale"] = _TimeScale;
    out["Force"] = Force;
    out["UpForce"] = UpForce;
}

}  // namespace GameAdd_PingPong
