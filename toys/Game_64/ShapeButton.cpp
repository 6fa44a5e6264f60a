/*
 * Compares the shape's own active flag with the last state shown, and restyles the button only on
 * a change.
 */
#include "toys/Game_64/ShapeButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Game_64 {

void ShapeButton::LateUpdate() {
    const int out = shape && shape->ActiveSelf() ? 1 : 0;
    // shown_ starts at -1, which matches neither state, so the first update applies one.
    if (out == shown_) return;
    shown_ = out;
    GetTransform().SetLocalScale(tb::Vector3::one() * (out ? 1.0f : 0.86f));
    if (tb::SceneObject* dot = mark.Get()) dot->SetActive(out == 1);
}

}  // namespace Game_64
