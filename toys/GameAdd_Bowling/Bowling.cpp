#include "toys/GameAdd_Bowling/Bowling.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/GameAdd_Bowling/BowlingController.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Bowling {

using tb::Vector3;

void Bowling::Start() {
    _rigid = GetComponent<tb::Rigidbody>();
    _tranPin = &GetTransform();
    _posStart = GetTransform().Position();
    _rotationStart = GetTransform().Rotation();
    _scaleStart = GetTransform().LocalScale();
    _posReset = _posStart + Vector3(0.0f, 1.0f, 0.0f) * 3.0f;
}

float Bowling::TiltDegrees(tb::Quaternion a, tb::Quaternion b) {
    // Only the axis counts: a pin is round, and one spun about its axis by a glancing hit still
    // stands.
    return Vector3::Angle(a * Vector3::up(), b * Vector3::up());
}

bool Bowling::HasFallen(float tiltDegrees, float height, float speed, float spin, float stillBelow) {
    // The pit comes first: a pin that drops in upright would otherwise never count as fallen, the
    // rack would never come back and the lane would stay locked.
    if (height <= kPitHeight) return true;
    if (tiltDegrees <= kUprightDegrees) return false;
    return speed < stillBelow && spin < stillBelow;
}

void Bowling::Update() {
    if (!isChecking) return;
    const tb::Rigidbody* body = _rigid.Get();
    const tb::Transform& t = GetTransform();
    const float speed = body ? body->Velocity().Magnitude() : 0.0f;
    const float spin = body ? body->AngularVelocity().Magnitude() : 0.0f;
    if (HasFallen(TiltDegrees(t.Rotation(), _rotationStart), t.Position().y, speed, spin,
                  _MinVelocityToChangeStateIdle)) {
        Fall();
    }
}

void Bowling::Fall() {
    isChecking = false;
    if (tb::Rigidbody* body = _rigid.Get()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        body->SetIsKinematic(true);
    }
    // A shrinking pin touches nothing: it would shove the pins around it, and a collider rebuilt
    // at every scale would cost a hull each frame.
    SetSolid(false);
    tb::Tweens::Scale(GetTransform(), Vector3::zero(), kShrinkSeconds)
        .OnComplete(toykit::Weak(this, [](Bowling& pin) { pin.Owner().SetActive(false); }));
}

void Bowling::SetSolid(bool solid) {
    for (tb::Collider* c : GetComponents<tb::Collider>()) c->SetEnabled(solid);
}

void Bowling::OnReset() {
    isChecking = false;
    tb::Transform& t = GetTransform();
    t.SetPosition(_posReset);
    Owner().SetActive(true);
    tb::Tweens::Kill(&t);
    if (tb::Rigidbody* body = _rigid.Get()) body->SetIsKinematic(true);
    t.SetRotation(_rotationStart);
    t.SetLocalScale(_scaleStart);
    SetSolid(true);
    tb::Tweens::Move(t, _posStart, kDropSeconds).OnComplete(toykit::Weak(this, [](Bowling& pin) {
        pin.isChecking = true;
        if (tb::Rigidbody* body = pin._rigid.Get()) {
            // Set down, not dropped: the glide's last motion would bounce it on the deck.
            body->SetIsKinematic(false);
            body->SetVelocity(Vector3::zero());
            body->SetAngularVelocity(Vector3::zero());
        }
    }));
}

void Bowling::OnCollisionEnter(const tb::Collision& collision) {
    BowlingController* controller = BowlingController::Instance();
    if (controller) controller->OnPlaySoundEffect(collision.impulse.x);
}

void Bowling::DumpFields(nlohmann::json& out) const {
    out["isChecking"] = isChecking;
}

}  // namespace GameAdd_Bowling
