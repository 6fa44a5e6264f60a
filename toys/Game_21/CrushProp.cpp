/*
 * Crushes a prop when its object gets the "Crushing" message: colliders off, a quick squash, then
 * sound, debris and the count through the room, and removal after a delay.
 */
#include "toys/Game_21/CrushProp.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"
#include "toys/Game_21/BrokenController.h"

namespace Game_21 {

void CrushProp::Awake() {
    RegisterMessage("Crushing", [this](const std::any&) { Crushing(); });
}

void CrushProp::Crushing() {
    if (crushed_) return;
    crushed_ = true;
    // Off at once, so later taps cannot land on the prop while it waits to be removed.
    for (tb::Collider* c : Owner().GetComponentsInChildren<tb::Collider>()) c->SetEnabled(false);
    tb::Transform& t = GetTransform();
    const tb::Vector3 scale = t.LocalScale();
    tb::Tweens::Scale(t, {scale.x * squash.x, scale.y * squash.y, scale.z * squash.z}, kSquashSeconds)
        .SetEase(tb::Ease::OutBack, 1.2f);
    // With no room present this part is skipped, but the prop still flattens and goes.
    BrokenController::Instance.If([this, &t](BrokenController& room) {
        for (const auto& clip : crunch) room.PlayCrunch(clip);
        room.Scatter(t.Position() + tb::Vector3(0.0f, 0.3f, 0.0f), debrisColor, debrisCount);
        room.SetNumber_Total(room.Number_Total() - 1);
    });
    tb::Destroy(&Owner(), kRemoveSeconds);
}

}  // namespace Game_21
