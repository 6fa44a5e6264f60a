#include "toys/GameAdd_Piano/PianoButton.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/GameAdd_Piano/PianoController.h"

namespace GameAdd_Piano {

void PianoButton::Start() {
    _tr = &GetTransform();
    _quaterStart = GetTransform().LocalRotation();
    _quaterEnd = tb::Quaternion::Euler(_eulerEnd);
}

void PianoButton::TiltTo(tb::Quaternion pose) {
    tb::Transform* t = _tr.Get();
    if (!t) return;
    tb::Tweens::Kill(t);
    tb::Tweens::LocalRotateQuaternion(*t, pose, _timeAnim);
}

void PianoButton::OnPlayKey() {
    if (_currentStateKey == PianoKeyState::hold) return;
    _currentStateKey = PianoKeyState::hold;
    TiltTo(_quaterEnd);
    PianoController::instance.If([this](PianoController& c) { c.OnPlaySound(_audioClipKey); });
}

void PianoButton::OnIdleKey() {
    if (_currentStateKey == PianoKeyState::idle) return;
    _currentStateKey = PianoKeyState::idle;
    TiltTo(_quaterStart);
}

void PianoButton::OnMouseDown() {
    OnPlayKey();
}

void PianoButton::OnMouseEnter() {
    // Only a finger sliding on plays: a mouse hovering over the keys does not, nor a press that
    // began on the UI and was dragged out over the keyboard. A press's own frame is OnMouseDown's.
    if (!tb::Input::PointerHeld() || tb::Input::PointerDown()) return;
    const bool onScene =
        PianoController::instance.Get() && PianoController::instance.Get()->PressHeldOnScene();
    if (onScene) OnPlayKey();
}

void PianoButton::OnMouseUp() {
    OnIdleKey();
}

void PianoButton::OnMouseExit() {
    OnIdleKey();
}

void PianoButton::DumpFields(nlohmann::json& out) const {
    out["state"] = _currentStateKey == PianoKeyState::hold ? "hold" : "idle";
}

}  // namespace GameAdd_Piano
