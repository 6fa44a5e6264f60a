#include "toys/Game_28/PetalScript.h"

#include <cmath>

#include "platform/base/Json.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_28/FlowerGame.h"

namespace Game_28 {

void PetalScript::Awake() {
    if (!rigid) rigid = GetComponent<tb::Rigidbody>();
    // Each petal rocks out of step with the others, the same way every run.
    phase_ = static_cast<float>(GetTransform().GetSiblingIndex()) * 2.4f;
}

void PetalScript::Start() {
    const tb::Transform& t = GetTransform();
    posStart = t.Position();
    quaternionStart = t.Rotation();
}

FlowerGame* PetalScript::Flower() const {
    const tb::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetComponent<FlowerGame>() : nullptr;
}

void PetalScript::FixedUpdate() {
    tb::Rigidbody* body = rigid.Get();
    if (isDefault || !body || body->IsKinematic() || body->IsSleeping()) return;
    const FlowerGame* flower = Flower();
    if (flower && flower->Held() == this) return;
    // Only on the way down: once it lies on the grass it is left to settle and sleep.
    if (body->Velocity().y > -0.3f) return;
    const float t = tb::Time::fixedTime() * flutterRate + phase_;
    const float sway = std::sin(t);
    const float drift = std::cos(0.63f * t + phase_);
    body->AddForce(tb::Vector3(sway, 0.0f, 0.5f * drift) * flutter, tb::ForceMode::Acceleration);
    // Tipped the way it swings, as a falling petal rocks on the air.
    body->AddTorque(tb::Vector3(0.6f * drift, 0.0f, -std::cos(t)) * (1.6f * flutter),
                    tb::ForceMode::Acceleration);
}

void PetalScript::OnCollisionEnter(const tb::Collision& collision) {
    // A plucked petal coming down on one already fallen lands on the heap, not the grass: it
    // counts as a landing, or the last petal dropped on the heap would never bring them back.
    if (isDefault || !collision.gameObject) return;
    const PetalScript* other = collision.gameObject->GetComponent<PetalScript>();
    if (!other || other->isDefault) return;
    Land();
}

void PetalScript::Pluck() {
    isDefault = false;
    landed_ = false;
    if (tb::Rigidbody* body = rigid.Get()) body->SetUseGravity(true);
}

void PetalScript::Land() {
    if (isDefault || landed_) return;
    landed_ = true;
    if (FlowerGame* flower = Flower()) flower->CheckEnd();
}

void PetalScript::Regrow() {
    isDefault = true;
    landed_ = false;
    if (tb::Rigidbody* body = rigid.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetPosition(posStart);
        body->SetRotation(quaternionStart);
    } else {
        GetTransform().SetPositionAndRotation(posStart, quaternionStart);
    }
}

void PetalScript::DumpFields(nlohmann::json& out) const {
    out["isDefault"] = isDefault;
    out["landed"] = landed_;
}

}  // namespace Game_28
