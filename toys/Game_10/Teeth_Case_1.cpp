/*
 * Tracks three lumps by their scale alone. Awake records the starting scales, OnUpdate compares
 * the present ones with kDoneScale, and OnReset restores them so the case can be played again.
 */
#include "toys/Game_10/Teeth_Case_1.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_10/CaseFlight.h"

namespace Game_10 {

namespace {

tb::Vector3 ScaleOf(const tb::Ref<tb::Transform>& t) {
    // A missing lump gets scale one as a placeholder, which Restore then never uses unless the
    // lump is there.
    return t ? t->LocalScale() : tb::Vector3::one();
}

void Restore(const tb::Ref<tb::Transform>& t, tb::Vector3 scale) {
    if (t) t->SetLocalScale(scale);
}

// A lump that is missing counts as filed: the case can still end.
bool Filed(const tb::Ref<tb::Transform>& t) {
    // Only x is compared: 0.46 is still to be filed, 0.45 is done.
    return !t || t->LocalScale().x <= Teeth_Case_1::kDoneScale;
}

}  // namespace

void Teeth_Case_1::Awake() {
    lossyScale_1 = ScaleOf(_obj_1);
    lossyScale_2 = ScaleOf(_obj_2);
    lossyScale_3 = ScaleOf(_obj_3);
}

void Teeth_Case_1::OnReset() {
    Restore(_obj_1, lossyScale_1);
    Restore(_obj_2, lossyScale_2);
    Restore(_obj_3, lossyScale_3);
    isComplete = false;
    Owner().SetActive(false);
}

void Teeth_Case_1::OnSetup(CaseBaseParam caseBaseParam) {
    FlyToCase(*this, caseBaseParam, posCamera, std::nullopt, posTools, eulerTools);
}

void Teeth_Case_1::OnUpdate() {
    // Once set, isComplete holds until OnReset.
    if (!isComplete && Filed(_obj_1) && Filed(_obj_2) && Filed(_obj_3)) isComplete = true;
}

void Teeth_Case_1::DumpFields(nlohmann::json& out) const {
    out["isComplete"] = isComplete;
}

}  // namespace Game_10
