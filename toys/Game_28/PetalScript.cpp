#include "toys/Game_28/PetalScript.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_28/FlowerGame.h"

namespace Game_28 {

void PetalScript::Awake() {
    posStart = GetTransform().Position();
    quaternionStart = GetTransform().Rotation();
    rigid = GetComponent<tb::Rigidbody>();
    restLayer = Owner().Layer();
    phase_ = 2.0f * tb::Mathf::PI * static_cast<float>(GetTransform().GetSiblingIndex()) / 7.0f;
}

void PetalScript::FixedUpdate() {
    tb::Rigidbody* body = rigid.Get();
    if (isDefault || !body || body->IsKinematic() || !body->UseGravity() || body->Velocity().y > -0.4f)
        return;
    // A light sheet sways as it drops: a side push and a rock that swap over twice a second.
    const float t = tb::Time::time() * 6.0f + phase_;
    body->AddForce(tb::Vector3(std::sin(t), 0.0f, 0.3f * std::cos(1.3f * t)) * (1.6f * body->Mass()),
                   tb::ForceMode::Force);
    body->AddTorque(tb::Vector3(0.0f, 0.0f, std::cos(t)) * (0.004f), tb::ForceMode::Force);
}

void PetalScript::OnCollisionEnter(const tb::Collision& collision) {
    // The last petal may come down on the heap of fallen ones and never touch the ground itself.
    if (isDefault) return;
    const tb::SceneObject* other = collision.gameObject.Get();
    const PetalScript* petal = other ? other->GetComponent<PetalScript>() : nullptr;
    FlowerGame* flower = flowerGame.Get();
    if (petal && !petal->isDefault && flower) flower->CheckEnd();
}

void PetalScript::Regrow() {
    if (tb::Rigidbody* body = rigid.Get()) {
        body->SetVelocity(tb::Vector3::zero());
        body->SetAngularVelocity(tb::Vector3::zero());
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
    }
    GetTransform().SetPositionAndRotation(posStart, quaternionStart);
    Owner().SetLayer(restLayer);
    isDefault = true;
}

void PetalScript::DumpFields(nlohmann::json& out) const {
    out["isDefault"] = isDefault;
}

}  // namespace Game_28
