/*
 * Tracks loose pieces by whether their bodies are kinematic. Awake records each piece's body and
 * resting pose, OnUpdate watches for the last one to be let go, and OnReset puts them all back and
 * makes them kinematic again.
 */
#include "toys/Game_10/Teeth_Case_3.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_10/CaseFlight.h"

namespace Game_10 {

void Teeth_Case_3::Awake() {
    // The three lists share one index, so they are cleared and filled together; a child without a
    // body enters none of them.
    childTrans.clear();
    defaultChildPos.clear();
    defaultChildRot.clear();
    for (tb::Transform* child : GetTransform().Children()) {
        tb::Rigidbody* body = child->Owner().GetComponent<tb::Rigidbody>();
        if (!body) continue;
        childTrans.emplace_back(body);
        defaultChildPos.push_back(child->Position());
        defaultChildRot.push_back(child->Rotation());
    }
}

void Teeth_Case_3::OnReset() {
    for (size_t i = 0; i < childTrans.size(); ++i) {
        tb::Rigidbody* body = childTrans[i].Get();
        if (!body) continue;
        // A bit that fell tumbling comes back upright and still, not only where it was.
        if (!body->IsKinematic()) {
            // The speeds are cleared while the body is still dynamic, before it is made kinematic
            // below.
            body->SetVelocity(tb::Vector3::zero());
            body->SetAngularVelocity(tb::Vector3::zero());
        }
        body->SetIsKinematic(true);
        body->GetTransform().SetPositionAndRotation(defaultChildPos[i], defaultChildRot[i]);
    }
    isComplete = false;
}

void Teeth_Case_3::OnSetup(CaseBaseParam caseBaseParam) {
    FlyToCase(*this, caseBaseParam, posCamera, eulerCamera, posTools, eulerTools);
}

void Teeth_Case_3::OnUpdate() {
    if (isComplete) return;
    // A body that no longer exists does not hold the case up, and with no pieces at all the case
    // completes on its first update.
    isComplete = std::none_of(childTrans.begin(), childTrans.end(),
                              [](const tb::Ref<tb::Rigidbody>& body) { return body && body->IsKinematic(); });
}

void Teeth_Case_3::DumpFields(nlohmann::json& out) const {
    out["isComplete"] = isComplete;
    out["pieces"] = childTrans.size();
}

}  // namespace Game_10
