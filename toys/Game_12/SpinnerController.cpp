/*
 * Turns presses into spin. Each Update reads the press, picks an arm or the hub as the finger
 * lands, feeds the flick or drags the whole toy while it is held, settles speed and direction as
 * it lifts, then turns the body. isClickSpinner and isClickMid say which grab is running, and
 * RayCheck and Release keep at most one of them set. _rotateSpeed carries the result from Release
 * to SpinStep, and SpinBlur reads it too.
 */
#include "toys/Game_12/SpinnerController.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_12 {

void SpinnerController::Start() {
    trans_ = &GetTransform();
    // The angle is measured from the first point of the hold: no dead zone round the hub, whose
    // collider already keeps a press off the middle.
    flick_.deadRadius = 0.0f;
    if (!_cameraMain) tb::LogError("Game_12: the spinner has no camera; it takes no presses");
    if (!m_tran_Spinner) tb::LogError("Game_12: the spinner has no spinning body");
}

void SpinnerController::Update() {
    press_.Update();
    const tb::Vector3 pointer = press_.Position();
    if (press_.Down()) RayCheck(pointer);
    if (press_.Held()) {
        if (isClickSpinner) FlickStep(pointer);
        if (isClickMid) {
            HubDrag(pointer);
            const float now = tb::Time::time();
            // timeVibrate is not reset on release, so the gap between taps carries over from one
            // hold to the next.
            if (now > timeVibrate + _timePerVibrate && _rotateSpeed > kVibrateAbove) {
                timeVibrate = now;
                toykit::ToyFeedback::HapticTap();
            }
        }
    }
    // Release comes before SpinStep, so a flick already turns the body in the frame the finger
    // lifts.
    if (press_.Up()) Release();
    SpinStep();
}

void SpinnerController::RayCheck(tb::Vector3 screenPoint) {
    // A grab keeps its kind until Release.
    if (isClickSpinner || isClickMid) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(_cameraMain.Get(), screenPoint, _rangeCheck, _layerCheck, hit)) return;
    const tb::Transform* t = hit.transform.Get();
    if (!t) return;
    // The "Spin" tag marks the hub. A hit on anything else within the layer check counts as an
    // arm.
    if (t->Owner().CompareTag("Spin")) {
        isClickMid = true;
        return;
    }
    isClickSpinner = true;
    // Catching an arm stops the body at once. A hub press returns above without touching the
    // speed, so the spinner goes on turning while it is dragged.
    _rotateSpeed = 0.0f;
    angleRotate_ = 0.0f;
    timeClick = 0.0f;
    flick_.Begin(HubOnScreen(), {screenPoint.x, screenPoint.y});
}

void SpinnerController::FlickStep(tb::Vector3 pointer) {
    flick_.Move(HubOnScreen(), {pointer.x, pointer.y}, tb::Time::deltaTime());
    angleRotate_ = flick_.Swept();
    timeClick = flick_.HeldSeconds();
}

void SpinnerController::HubDrag(tb::Vector3 pointer) {
    const tb::Camera* camera = _cameraMain.Get();
    tb::Transform* root = trans_.Get();
    if (!camera || !root) return;
    const tb::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    const tb::Vector3 at = root->Position();
    root->SetPosition({world.x, world.y, at.z});
}

void SpinnerController::Release() {
    if (isClickSpinner) {
        flick_.Release();
        // A press lifted without a turn, or in no time, leaves the spinner still: 0/0 is no speed
        // and no direction, not a NaN cast to an int.
        if (angleRotate_ != 0.0f && timeClick > 0.0f) {
            // With the default factor of 0.1, a sweep of 180 in 0.5 s gives 36 degrees a frame; in
            // 0.2 s it would give 90 and is cut to 65.
            _rotateSpeed = std::clamp(_inCreaseSpeed * std::fabs(angleRotate_ / timeClick), 0.0f, kMaxSpeed);
            direction = angleRotate_ > 0.0f ? 1 : -1;
        } else {
            _rotateSpeed = 0.0f;
            direction = 0;
        }
        angleRotate_ = 0.0f;
        timeClick = 0.0f;
    }
    isClickSpinner = false;
    isClickMid = false;
}

void SpinnerController::SpinStep() {
    if (_rotateSpeed <= 0.0f) return;
    // The slowing is per second although the speed is per frame: from 65 at the default 10, the
    // body takes 6.5 seconds to stop. The sign lives in direction, so the speed can stop at zero
    // without swinging back.
    _rotateSpeed = std::clamp(_rotateSpeed - tb::Time::deltaTime() * _deCreaseSpeed, 0.0f, kMaxSpeed);
    if (tb::Transform* body = m_tran_Spinner.Get()) {
        body->Rotate(tb::Vector3(0.0f, 0.0f, 1.0f), _rotateSpeed * static_cast<float>(direction));
    }
}

tb::Vector2 SpinnerController::HubOnScreen() const {
    const tb::Camera* camera = _cameraMain.Get();
    const tb::Transform* body = m_tran_Spinner.Get();
    if (!camera || !body) return {};
    const tb::Vector3 s = camera->WorldToScreenPoint(body->Position());
    return {s.x, s.y};
}

void SpinnerController::DumpFields(nlohmann::json& out) const {
    out["_rotateSpeed"] = _rotateSpeed;
    out["direction"] = direction;
    out["isClickSpinner"] = isClickSpinner;
    out["isClickMid"] = isClickMid;
}

}  // namespace Game_12
