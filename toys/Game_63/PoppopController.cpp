/*
 * Turns pointer input into bubble presses and bubble presses into half turns of the sheet. While
 * the pointer is held, Update casts a ray each frame, so a drag presses the bubbles it crosses.
 * Each accepted press reports back through OnReset when its animation ends, and the second
 * different name makes a turn due. Input stays off from then until the last turn due has finished.
 */
#include "toys/Game_63/PoppopController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "toys/Game_63/Poppop.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_63 {

void PoppopController::Update() {
    if (tb::Input::PointerHeld() && canInteractive) {
        UserInput();
        return;
    }
    // Also reached while the sheet turns, so a finger lifted mid-turn still re-arms the bubble.
    if (tb::Input::PointerUp()) previousName.clear();
}

void PoppopController::UserInput() {
    tb::RaycastHit hit;
    // A miss leaves previousName alone, so sliding onto empty space and back does not press the
    // same bubble again.
    if (!toykit::PointerPick::UnderPointer(_mainCamera.Get(), _rangeCheck, _layerCheck, hit)) return;
    tb::Transform* bubble = hit.transform.Get();
    const std::string& name = bubble->Owner().Name();
    // Still on the bubble this touch pressed: it takes one press until the finger lifts or moves on.
    if (name == previousName) return;
    _currentActive = bubble;
    // Recorded before the press is judged, so even a bubble that refuses it becomes the last one
    // touched and re-arms the one before.
    previousName = name;
    Poppop* poppop = bubble->GetComponent<Poppop>();
    if (!poppop) {
        tb::LogOnce("Game_63.NoPoppop", tb::LogLevel::Warning, "Game_63: a hit object has no Poppop");
        return;
    }
    // The name is captured by copy, since the callback runs after this call has returned.
    poppop->OnEnter(toykit::Weak(this, [name](PoppopController& controller) { controller.OnReset(name); }));
}

void PoppopController::SelectColor(const tb::Image* image) {
    tb::Transform* active = _currentActive.Get();
    if (!image || !active) return;
    if (Poppop* poppop = active->GetComponent<Poppop>()) poppop->OnChange(image->GetColor());
}

void PoppopController::OnReset(const std::string& nameCheck) {
    // A bubble that ends two animations between turns counts once.
    if (std::find(listInteractive.begin(), listInteractive.end(), nameCheck) == listInteractive.end()) {
        listInteractive.push_back(nameCheck);
    }
    if (static_cast<int>(listInteractive.size()) < kPressesPerTurn) return;
    listInteractive.clear();
    canInteractive = false;
    // Counts turns due, not turns shown. If six bubbles are pressed before the first turn starts,
    // number reaches 3 while turnsShown_ is still 1, and the other two turns follow in sequence.
    ++number;
    // A turn that falls due while the sheet is still turning follows that turn: started at once,
    // its tween would snap the sheet from mid-turn to the other side.
    if (!turning_) Turn();
}

void PoppopController::Turn() {
    // Odd turns go from 180° to 0°, even ones back; the sheet starts at 180° facing the camera.
    const bool odd = ++turnsShown_ % 2 == 1;
    turning_ = true;
    tb::Tweens::Value(
        0.0f, 1.0f, kTurnSeconds,
        toykit::Weak(this,
                     [odd](PoppopController& controller, float v) {
                         const float t = tb::Mathf::Clamp01(v);
                         tb::Transform& root = controller.GetTransform();
                         const tb::Vector3 euler = root.EulerAngles();
                         // At t = 0.25 an odd turn stands at 135° and an even one at 45°. Angles
                         // are set outright, not added up, so no error builds up over many turns.
                         root.SetEulerAngles({euler.x, odd ? 180.0f - 180.0f * t : 180.0f * t, euler.z});
                     }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, [](PoppopController& controller) {
            // Input comes back only when no turn is waiting; until then the next turn starts
            // straight from here.
            if (controller.turnsShown_ < controller.number) {
                controller.Turn();
            } else {
                controller.turning_ = false;
                controller.canInteractive = true;
            }
        }));
}

void PoppopController::PlayAudio() {
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), clipClick);
}

void PoppopController::DumpFields(nlohmann::json& out) const {
    out["number"] = number;
    out["canInteractive"] = canInteractive;
    out["listInteractive"] = listInteractive;
    out["previousName"] = previousName;
}

}  // namespace Game_63
