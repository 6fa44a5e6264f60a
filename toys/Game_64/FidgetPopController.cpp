/*
 * Turns each frame's pointer state into pops and turns of the current shape. Update picks a branch
 * by _autoRotate; UserInput finds the bubble under the pointer and hands it a callback, and when
 * that pop's animation ends Func_AutoRotate checks poppops and starts the turn. canInteractive
 * holds back presses and shape changes until the turn is over. poppops must match _currentActive,
 * so both change together in Start and OnChange_Fidget.
 */
#include "toys/Game_64/FidgetPopController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "toys/Game_64/PopCon.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/Weak.h"

namespace Game_64 {

void FidgetPopController::Start() {
    if (!_currentActive) _currentActive = &GetTransform();
    CollectBubbles();
}

void FidgetPopController::CollectBubbles() {
    poppops.clear();
    if (tb::Transform* shape = _currentActive.Get()) {
        for (PopCon* bubble : shape->GetComponentsInChildren<PopCon>()) poppops.emplace_back(bubble);
    }
}

void FidgetPopController::Update() {
    // Cleared before the canInteractive check, so a finger lifted during a turn still leaves the
    // next press free to take the same bubble.
    if (tb::Input::PointerUp()) namePop.clear();
    if (!canInteractive) return;
    const bool overUi = tb::Input::IsPointerOverUI();
    if (_autoRotate) {
        if (tb::Input::PointerHeld() && !overUi) {
            UserInput();
            return;
        }
        // Only the release frame goes on to clear isInteractive.
        if (!tb::Input::PointerUp()) return;
    } else {
        // Every press starts its hand turn where it went down. A press that began over a control
        // would otherwise turn the shape from wherever the last turn left off.
        if (tb::Input::PointerDown()) mousePos = tb::Input::PointerPosition();
        if (tb::Input::PointerDown() && !overUi) {
            UserInput();
            return;
        }
        if (tb::Input::PointerHeld()) {
            Rotate();
            return;
        }
    }
    isInteractive = false;
}

void FidgetPopController::UserInput() {
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(_mainCamera.Get(), _rangeCheck, _layerCheck, hit)) {
        mousePos = tb::Input::PointerPosition();
        return;
    }
    tb::Transform* bubble = hit.transform.Get();
    // A held finger comes here every frame; the bubble it is still on counts once, until another
    // is hit or the finger lifts.
    if (bubble->Owner().Name() == namePop) return;
    namePop = bubble->Owner().Name();
    if (PopCon* pop = bubble->GetComponent<PopCon>()) {
        pop->OnEnter(toykit::Weak(this, &FidgetPopController::Func_AutoRotate));
    }
    // Set on any new hit, even one the bubble refuses, and it keeps Rotate still for the rest of
    // the press.
    isInteractive = true;
}

void FidgetPopController::Rotate() {
    if (isInteractive) return;
    tb::Transform* shape = _currentActive.Get();
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    if (shape) {
        // Moving 10 pixels right in a frame of 1/60 s gives 12 * -10 / 60 = -2 degrees.
        shape->Rotate(tb::Vector3::up(), speedRotate * -(pointer.x - mousePos.x) * tb::Time::deltaTime(),
                      tb::Space::World);
    }
    mousePos = pointer;
}

bool FidgetPopController::AllBubblesDone() const {
    // all_of is true for an empty list, so the first test keeps a shape without bubbles from
    // turning. A bubble that no longer exists counts as done and can't hold up the rest.
    return !poppops.empty() && std::all_of(poppops.begin(), poppops.end(), [](const tb::Ref<PopCon>& bubble) {
        return !bubble || bubble->isDone;
    });
}

void FidgetPopController::Func_AutoRotate() {
    if (!_autoRotate || !AllBubblesDone()) return;
    OnReset();
    canInteractive = false;
    tb::Transform* shape = _currentActive.Get();
    if (!shape) {
        canInteractive = true;
        return;
    }
    // Each step sets the yaw from this start and not from the last step, so nothing adds up: from
    // 180, a quarter of the way gives 225 and the end 360.
    const float startYaw = shape->EulerAngles().y;
    tb::Ref<tb::Transform> target(shape);
    tb::Tweens::Value(0.0f, 1.0f, kTurnSeconds,
                      [target, startYaw](float v) {
                          const float t = tb::Mathf::Clamp01(v);
                          const tb::Vector3 euler = target->EulerAngles();
                          target->SetEulerAngles({euler.x, startYaw + 180.0f * t, euler.z});
                      })
        .SetTarget(shape)
        .OnComplete(
            toykit::Weak(this, [](FidgetPopController& controller) { controller.canInteractive = true; }));
}

void FidgetPopController::OnReset() {
    for (const tb::Ref<PopCon>& bubble : poppops) {
        if (PopCon* pop = bubble.Get()) pop->OnReset();
    }
}

void FidgetPopController::OnChange_Fidget(tb::SceneObject* objActive) {
    if (!canInteractive || !objActive) return;
    tb::Transform* current = _currentActive.Get();
    // Shapes are told apart by name; choosing the one already shown reports nothing.
    if (current && objActive->Name() == current->Owner().Name()) return;
    objActive->SetActive(true);
    if (current) current->Owner().SetActive(false);
    _currentActive = &objActive->GetTransform();
    // Must come before Func_AutoRotate below, which judges the new shape by poppops.
    CollectBubbles();
    toykit::ToyServices::SendTypePlay(objActive->Name());
    // A shape left within its last pop's animation missed its turn-over (that callback checked
    // the shape current then); without this it would come back with every bubble spent.
    Func_AutoRotate();
}

void FidgetPopController::SelectColor(const tb::Image* image) {
    if (!image) return;
    for (const tb::Ref<PopCon>& bubble : poppops) {
        // Only the shown shape is in poppops, so the others keep their colours.
        if (PopCon* pop = bubble.Get()) pop->OnChange(image->GetColor());
    }
}

void FidgetPopController::PlayAudio() {
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), clipClick);
}

void FidgetPopController::PlayAudio_2(const std::shared_ptr<tb::AudioClip>& audioClip) {
    if (!audioClip) {
        PlayAudio();
        return;
    }
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
}

void FidgetPopController::DumpFields(nlohmann::json& out) const {
    out["_autoRotate"] = _autoRotate;
    out["canInteractive"] = canInteractive;
    out["isInteractive"] = isInteractive;
    out["namePop"] = namePop;
    out["bubbles"] = poppops.size();
    if (const tb::Transform* shape = _currentActive.Get()) out["_currentActive"] = shape->Owner().Name();
}

}  // namespace Game_64
