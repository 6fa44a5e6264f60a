/*
 * Press and release each start a height tween held in motion_, and each tween's completion flips
 * isClick, the gate Update reads. Dragging therefore begins only once the lift has finished, and
 * it changes z while the tweens change y.
 */
#include "toys/Telephone/HandleTele.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Telephone/ScreenTele.h"
#include "toys/kit/Weak.h"

namespace Telephone {

void HandleTele::OnMouseDown() {
    motion_.Kill();
    motion_ = tb::Tweens::LocalMoveY(GetTransform(), kLiftedY, kLiftSeconds)
                  .OnComplete(toykit::Weak(this, [](HandleTele& h) { h.isClick = true; }));
}

void HandleTele::OnMouseUp() {
    // A lift still under way would otherwise race the drop and could leave the handset up.
    motion_.Kill();
    motion_ = tb::Tweens::LocalMoveY(GetTransform(), kRestY, kDropSeconds)
                  .OnComplete(toykit::Weak(this, &HandleTele::SetDown));
}

void HandleTele::SetDown() {
    isClick = false;
    // The scene starts the handset at z -1.45, inside the range, so a lift and drop without a drag
    // also clears the line.
    const float z = GetTransform().LocalPosition().z;
    if (z > kCradleNear && z < kCradleFar) ScreenTele::Instance.If([](ScreenTele& s) { s.ClearText(); });
}

void HandleTele::Update() {
    if (!isClick || tb::Input::TouchCount() == 0) return;
    touch = tb::Input::GetTouch(0);
    if (touch.phase != tb::TouchPhase::Moved) return;
    tb::Transform& t = GetTransform();
    // A deltaPosition.y of 100 shifts z by -0.5, toward the back of the phone.
    const float z = std::clamp(t.LocalPosition().z + touch.deltaPosition.y * kDragPerPixel, -kReach, kReach);
    t.SetLocalPosition({kX, kLiftedY, z});
}

void HandleTele::DumpFields(nlohmann::json& out) const {
    out["isClick"] = isClick;
}

}  // namespace Telephone
