/*
 * Turns a press message into a short lever flip run as a routine. Do_Action picks the new side and
 * starts Flip, which moves the lever frame by frame and ends in Land, where the lamp and the count
 * change. Two flags hold back further presses, and OnDisable finishes a flip that was cut short.
 */
#include "toys/Game_10/SwitchButton3D.h"

#include <algorithm>
#include <any>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "toys/kit/ToyFeedback.h"

namespace Quenlo::GameAdd::Game_10 {

namespace {

// A message with no payload, or one that is not an int, counts as finger 0.
int FingerOf(const std::any& arg) {
    const int* id = std::any_cast<int>(&arg);
    return id ? *id : 0;
}

// Angles are blended number by number, so 350 to 10 goes the long way round through 180.
ButtonState Lerp(const ButtonState& a, const ButtonState& b, float t) {
    return {tb::Vector3::Lerp(a.pos, b.pos, t), tb::Vector3::Lerp(a.rot, b.rot, t)};
}

}  // namespace

void SwitchButton3D::Awake() {
    RegisterMessage("Do_Action", [this](const std::any& arg) { Do_Action(FingerOf(arg)); });
    RegisterMessage("Do_EndAction", [this](const std::any& arg) { Do_EndAction(FingerOf(arg)); });
}

void SwitchButton3D::Start() {
    // Only the remembered pose is set here; the lever itself is first moved by a flip.
    nowState = isOn ? stateOn : stateOff;
}

void SwitchButton3D::Pose(const ButtonState& state) const {
    if (tb::Transform* t = trans.Get()) {
        t->SetLocalPositionAndRotation(state.pos, tb::Quaternion::Euler(state.rot));
    }
}

void SwitchButton3D::Do_Action(int fingerId) {
    // isChange lasts until the flip is over, isChecking until Update sees the pointer go up;
    // Do_EndAction clears neither.
    if (isChange || isChecking) return;
    isChecking = true;
    isChange = true;
    indexTouch = fingerId;
    // isOn changes before the lever moves, so during a flip it already names the side to land on,
    // which OnDisable relies on.
    isOn = !isOn;
    StartRoutine(Flip(isOn ? stateOn : stateOff));
}

void SwitchButton3D::Do_EndAction(int) {
    indexTouch = -1;
}

tb::Routine SwitchButton3D::Flip(ButtonState target) {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), audioChangeClip);
    if (trans) {
        float t = 0.0f;
        // With frames of 0.05 s the lever is posed at t = 0 and 0.5; at 1.0 the loop ends and Land
        // sets the exact end pose.
        while (t < 1.0f) {
            Pose(Lerp(nowState, target, std::clamp(t, 0.0f, 1.0f)));
            co_await tb::NextFrame();
            t += tb::Time::deltaTime() / kFlipSeconds;
        }
        Land(target);
        toykit::ToyFeedback::HapticTap();
    }
    isChange = false;
}

void SwitchButton3D::Land(const ButtonState& target) {
    nowState = target;
    Pose(target);
    // The lamp is toggled from its present state, not set from isOn, so Land must run exactly once
    // per flip.
    if (tb::SceneObject* lamp = pointLight.Get()) lamp->SetActive(!lamp->ActiveSelf());
    ++flips_;
}

void SwitchButton3D::Update() {
    if (isChecking && tb::Input::PointerUp()) isChecking = false;
}

void SwitchButton3D::OnDisable() {
    // A flip cut short lands at once: left half-way, the switch would stay "flipping" for good and
    // take no press again, or come back with its lamp out of step with it.
    StopAllRoutines();
    if (isChange && trans) Land(isOn ? stateOn : stateOff);
    isChange = false;
}

void SwitchButton3D::DumpFields(nlohmann::json& out) const {
    out["isOn"] = isOn;
    out["isChange"] = isChange;
    out["flips"] = flips_;
}

}  // namespace Quenlo::GameAdd::Game_10
