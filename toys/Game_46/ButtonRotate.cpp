/*
 * Turns the parent by adding each frame's DialStep result to wheelAngle while the dial is held.
 * Action begins the hold, and DeAction only marks it as ending, so Update takes one last step
 * before it clears held_.
 */
#include "toys/Game_46/ButtonRotate.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "toys/Game_46/FixgetCubeController.h"

namespace Game_46 {

namespace {

tb::Vector2 Pointer() {
    const tb::Vector3 p = tb::Input::PointerPosition();
    return {p.x, p.y};
}

}  // namespace

void ButtonRotate::Start() {
    if (tb::Transform* parent = GetTransform().Parent()) startEuler_ = parent->LocalEulerAngles();
}

void ButtonRotate::Action() {
    FixgetCubeController* controller = FixgetCubeController::Instance();
    dial_.Begin(controller ? controller->mainCamera.Get() : nullptr, Pivot(), Pointer());
    held_ = true;
    // A DeAction that came outside a hold leaves this set, and the new hold would then end after
    // one step.
    releasing_ = false;
}

void ButtonRotate::DeAction() {
    // One more step, on the next frame, then the hold ends.
    releasing_ = true;
}

void ButtonRotate::Update() {
    if (!held_) {
        // DialStep is handed the loop only during a hold, so a loop still playing afterwards is
        // stopped here.
        if (tb::AudioSource* loop = audioSource.Get(); loop && loop->IsPlaying()) loop->Stop();
        return;
    }
    wheelAngle += dial_.Step(Pointer(), tb::Time::deltaTime(), audioSource.Get());
    if (tb::Transform* parent = GetTransform().Parent()) ApplyAngle(*parent);
    if (releasing_) {
        held_ = false;
        releasing_ = false;
    }
}

void ButtonRotate::ApplyAngle(tb::Transform& parent) {
    // Only z follows the wheel, and x and y stay as saved in Start. A wheelAngle of 30 with
    // direction 1 gives a z of -30.
    parent.SetLocalEulerAngles({startEuler_.x, startEuler_.y, -wheelAngle * direction});
}

}  // namespace Game_46
