/*
 * Leans the stick toward the pointer each frame while it is held, then springs it back to the
 * rotation saved in Start. Action opens the hold, and either DeAction or Update's own check of the
 * pointer closes it through LetGo.
 */
#include "toys/Game_46/ButtonJoystick.h"

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/kit/FollowPointer.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_46 {

void ButtonJoystick::Start() {
    start_ = GetTransform().LocalRotation();
}

void ButtonJoystick::Action() {
    // A return still running would write the same rotation as the LookAt in Update, so it has to
    // stop first.
    back_.Kill();
    following_ = true;
}

void ButtonJoystick::DeAction() {
    LetGo();
}

void ButtonJoystick::Update() {
    if (!following_) return;
    if (tb::Input::PointerUp() || !tb::Input::PointerHeld()) {
        LetGo();
        return;
    }
    FixgetCubeController* controller = FixgetCubeController::Instance();
    const tb::Camera* camera = controller ? controller->mainCamera.Get() : nullptr;
    if (!camera) return;
    tb::Transform& t = GetTransform();
    // The depth is a difference in world z, which suits a camera looking along z. A stick 10 units
    // beyond the camera gets an aim at depth 6.5.
    const float depth = t.Position().z - camera->GetTransform().Position().z - kAimNearer;
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    const tb::Vector3 aim = toykit::PointerAtDepth(*camera, {pointer.x, pointer.y}, depth);
    // An aim within 0.0001 of the stick gives no direction to face, so the last lean stays.
    if ((aim - t.Position()).SqrMagnitude() > 1e-8f) t.LookAt(aim);
}

void ButtonJoystick::LetGo() {
    if (!following_) return;
    following_ = false;
    back_ = tb::Tweens::LocalRotateQuaternion(GetTransform(), start_, kReturnSeconds)
                .SetEase(tb::Ease::InOutFlash, kSpringStrokes, kSpringDecay)
                .OnComplete(toykit::Weak(this, [](ButtonJoystick&) { toykit::ToyFeedback::HapticTap(); }));
    toykit::ToyFeedback::PlayOneShot(SharedSource(), clip);
}

}  // namespace Game_46
