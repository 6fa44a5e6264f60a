#include "toys/Game_50/Tooth.h"

#include "platform/base/Json.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_50/CrocodileController.h"
#include "toys/kit/Weak.h"

namespace Game_50 {

void Tooth::Awake() {
    const tb::Transform& t = GetTransform();
    defaultState = t.Position();
    activeState = defaultState - t.Forward();
}

void Tooth::OnReset(bool isFalse) {
    isfalse = isFalse;
    tb::Tweens::Kill(&GetTransform());
    GetTransform().SetPosition(defaultState);
}

void Tooth::OnClick() {
    // A tooth pressed again while it sinks gets a second motion to the same place: each press
    // clicks when its motion arrives.
    tb::Tweens::Move(GetTransform(), activeState, kSinkSeconds).OnComplete(toykit::Weak(this, &Tooth::Sunk));
}

void Tooth::Sunk() {
    CrocodileController* croc = CrocodileController::Instance();
    if (!croc) return;
    if (isfalse) croc->Bite();
    croc->PlayAudioTooth();
}

bool Tooth::IsDown() const {
    return (GetTransform().Position() - activeState).SqrMagnitude() < 1e-8f;
}

void Tooth::DumpFields(nlohmann::json& out) const {
    out["isfalse"] = isfalse;
}

}  // namespace Game_50
