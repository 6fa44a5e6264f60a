/*
 * Follows the wear of a case's dirt and marks the case complete when all of it is small enough.
 * Awake gathers the children that the other methods work on, so it has to run first. Completion
 * then holds until OnReset restores the scales and clears it.
 */
#include "toys/Game_10/WearCase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "toys/Game_10/CaseFlight.h"

namespace Game_10 {

void WearCase::Awake() {
    childTrans.clear();
    for (tb::Transform* child : GetTransform().Children()) childTrans.emplace_back(child);
}

void WearCase::OnReset() {
    for (const tb::Ref<tb::Transform>& child : childTrans) {
        if (child) child->SetLocalScale(tb::Vector3::one());
    }
    isComplete = false;
}

void WearCase::OnSetup(CaseBaseParam caseBaseParam) {
    FlyToCase(*this, caseBaseParam, posCamera, eulerCamera, posTools, eulerTools);
}

void WearCase::OnUpdate() {
    if (isComplete) return;
    const float done = doneScale_;
    // A child that is gone counts as worn away, and a case without children completes on its first
    // update. Checking x alone suffices for dirt worn evenly on all axes.
    isComplete = std::all_of(
        childTrans.begin(), childTrans.end(),
        [done](const tb::Ref<tb::Transform>& child) { return !child || child->LocalScale().x <= done; });
}

void WearCase::DumpFields(nlohmann::json& out) const {
    out["isComplete"] = isComplete;
    out["children"] = childTrans.size();
}

}  // namespace Game_10
