/*
 * Takes the ball through waiting, rolling and gliding home, told apart by two flags. While it
 * waits `_isCanDrag` is set, while it rolls `isDrag` is set, and during the glide neither is. A
 * throw swaps the flags, touching "Ground" starts the glide, and the end of the glide allows the
 * next throw.
 */
#include "toys/GameAdd_Bowling/BowlingBall.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Bowling {

using tb::Vector3;

void BowlingBall::Start() {
    _mainCamera = tb::Camera::Main();
    _rigid = GetComponent<tb::Rigidbody>();
    _tranBowling = &GetTransform();
    _posStart = GetTransform().Position();
    _posReset = _posStart + Vector3(0.0f, 0.0f, -1.0f) * 3.0f;
}

void BowlingBall::Update() {
    if (!isDrag) return;
    if (tb::Rigidbody* body = _rigid.Get()) {
        // Scaled by the frame's time: at 60 frames a second the default 5 gives about 0.083 a
        // frame.
        body->AddForce(Vector3(0.0f, 0.0f, 1.0f) * tb::Time::deltaTime() * _speedExtend);
    }
}

void BowlingBall::OnDragBall(Vector3 forceVector) {
    if (!_isCanDrag) return;
    tb::Rigidbody* body = _rigid.Get();
    if (!body) return;
    _isCanDrag = false;
    isDrag = true;
    lastThrow = forceVector;
    // Must come before the forces, since a kinematic body does not respond to them.
    body->SetIsKinematic(false);
    body->AddForce(forceVector);
    body->AddTorque(forceVector);
}

void BowlingBall::OnMove() {
    const tb::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const Vector3 pointer = tb::Input::PointerPosition();
    const tb::Ray ray = camera->ScreenPointToRay(pointer);
    const float a = Vector3::Angle(ray.direction, Vector3::down()) * tb::Mathf::Deg2Rad;
    const float c = std::cos(a);
    tb::Transform& t = GetTransform();
    const Vector3 at = t.Position();
    // The drop to the ball's height over the cosine is the length along the ray: 2 units at 60
    // degrees give 4. A level ray has cosine 0 and divides by 1 instead.
    const float depth = (camera->GetTransform().Position().y - at.y) / (c == 0.0f ? 1.0f : c);
    const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
    // Only x follows the pointer; y and z stay, so a rolling ball keeps its way down the lane.
    t.SetPosition({tb::Mathf::Clamp(world.x, _minXPosition, _maxXPosition), at.y, at.z});
}

void BowlingBall::OnCollisionEnter(const tb::Collision& collision) {
    const tb::SceneObject* other = collision.gameObject.Get();
    if (other && other->CompareTag("Ground")) ReturnHome();
}

void BowlingBall::ReturnHome() {
    isDrag = false;
    tb::Transform& t = GetTransform();
    if (tb::Rigidbody* body = _rigid.Get()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        body->SetIsKinematic(true);
    }
    // An older move still running would pull the ball away from the reset spot.
    tb::Tweens::Kill(&t);
    t.SetPosition(_posReset);
    tb::Tweens::Move(t, _posStart, kReturnSeconds).OnComplete(toykit::Weak(this, [](BowlingBall& ball) {
        ball._isCanDrag = true;
    }));
}

void BowlingBall::DumpFields(nlohmann::json& out) const {
    out["_isCanDrag"] = _isCanDrag;
    out["isDrag"] = isDrag;
}

}  // namespace GameAdd_Bowling
