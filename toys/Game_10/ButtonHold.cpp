/*
 * Runs a hold button from two messages, one for the press and one for the lift, each carrying a
 * finger id. While held, `Update` follows that finger and lets go when it slides off or vanishes.
 * Every way up goes through `Release`, which acts once per hold, so overlapping causes cannot play
 * the end sound twice.
 */
#include "toys/Game_10/ButtonHold.h"

#include <any>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"

namespace Quenlo::GameAdd::Game_10 {

namespace {

int FingerOf(const std::any& arg) {
    // The pointer form of `any_cast` gives null instead of throwing, so a message with no int in
    // it counts as finger 0.
    const int* id = std::any_cast<int>(&arg);
    return id ? *id : 0;
}

}  // namespace

void ButtonHold::Awake() {
    RegisterMessage("Do_Action", [this](const std::any& arg) { Do_Action(FingerOf(arg)); });
    RegisterMessage("Do_EndAction", [this](const std::any& arg) { Do_EndAction(FingerOf(arg)); });
}

void ButtonHold::Start() {
    // Cameras are listed as they are enabled, after every object of the build has woken.
    _mainCamera = tb::Camera::Main();
    if (tb::Transform* cap = _tranControl.Get()) _YLocalAxisStart = cap->LocalPosition().y;
}

void ButtonHold::MoveCap(float y) {
    if (tb::Transform* cap = _tranControl.Get()) {
        // A quick lift can come while the cap is still going down; the old tween is dropped so the
        // two do not pull against each other.
        tb::Tweens::Kill(cap);
        tb::Tweens::LocalMoveY(*cap, y, kMoveSeconds);
    }
}

void ButtonHold::Do_Action(int fingerId) {
    if (isOnHold) return;
    indexTouch = fingerId;
    toykit::ToyFeedback::HapticTap();
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _audioClick);
    MoveCap(_YLocalAxisEnd);
    isOnHold = true;
}

void ButtonHold::Do_EndAction(int fingerId) {
    // Another finger lifted over the button does not let it up under the finger holding it.
    if (fingerId != indexTouch) return;
    Release();
}

void ButtonHold::Release() {
    if (!isOnHold) return;
    indexTouch = -1;
    isOnHold = false;
    MoveCap(_YLocalAxisStart);
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), _audioEnd);
}

void ButtonHold::Update() {
    // A hold begun with a negative id is not followed here; it lasts until a matching
    // `Do_EndAction` or a disable.
    if (!isOnHold || indexTouch < 0) return;
    for (const tb::Touch& finger : fingers_.Read()) {
        if (finger.fingerId != indexTouch) continue;
        if (!finger.IsActive()) return;  // its end is the dispatcher's to tell
        const tb::Camera* camera = _mainCamera.Get();
        const tb::Collider* bounds = _collider.Get();
        if (!camera || !bounds) return;
        const tb::Ray ray = camera->ScreenPointToRay(tb::Vector3(finger.position.x, finger.position.y, 0.0f));
        if (!bounds->Bounds().IntersectRay(ray)) Release();
        return;
    }
    // The holding finger is no longer in the list, so no end may ever be reported for it.
    Release();
}

void ButtonHold::OnDisable() {
    Release();
}

void ButtonHold::DumpFields(nlohmann::json& out) const {
    out["isOnHold"] = isOnHold;
    out["indexTouch"] = indexTouch;
}

}  // namespace Quenlo::GameAdd::Game_10
