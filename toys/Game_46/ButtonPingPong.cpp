/*
 * Tilts the first child toward the finger while the lever is held and springs it back on release.
 * Action sets aim_ to the point straight ahead, Update moves it through Aim each frame, and
 * DeAction returns the arm to the rotation saved in Start. Because aim_ carries over between
 * frames, a ray with no usable crossing leaves the target where it was.
 */
#include "toys/Game_46/ButtonPingPong.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "toys/Game_46/FixgetCubeController.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_46 {

tb::Vector3 ButtonPingPong::Aim(tb::Vector3 p0, tb::Vector3 normal, const tb::Ray& ray, float maxRange,
                                tb::Vector3 last) {
    const float facing = tb::Vector3::Dot(ray.direction, normal);
    // Near zero the ray runs along the plane, and the division below would give a huge or infinite
    // distance.
    if (std::fabs(facing) < 1e-4f) return last;
    const float distance = tb::Vector3::Dot(p0 - ray.origin, normal) / facing;
    // A negative distance means a crossing behind the ray's origin. The negated test refuses NaN
    // as well, which a plain distance <= 0 would let by.
    if (!(distance > 0.0f) || !std::isfinite(distance)) return last;
    const tb::Vector3 hit = ray.GetPoint(distance);
    const tb::Vector3 off = hit - p0;
    const float length = off.Magnitude();
    // Too long an offset keeps its direction and is cut to the rim: a length of 4 with a maxRange
    // of 1 is scaled by 0.25.
    return length > maxRange ? p0 + off * (maxRange / length) : hit;
}

void ButtonPingPong::Start() {
    if (GetTransform().ChildCount() > 0) start_ = GetTransform().GetChild(0)->LocalRotation();
}

void ButtonPingPong::Action() {
    back_.Kill();
    following_ = true;
    // Starting from the centre keeps the aim of an earlier hold from being used as the fallback.
    aim_ = GetTransform().Position() + GetTransform().Forward() * extendPosLook;
}

void ButtonPingPong::Update() {
    if (!following_ || GetTransform().ChildCount() == 0) return;
    FixgetCubeController* controller = FixgetCubeController::Instance();
    const tb::Camera* camera = controller ? controller->mainCamera.Get() : nullptr;
    if (!camera) return;
    tb::Transform& self = GetTransform();
    const tb::Vector3 forward = self.Forward();
    const tb::Vector3 p0 = self.Position() + forward * extendPosLook;
    aim_ = Aim(p0, forward, camera->ScreenPointToRay(tb::Input::PointerPosition()), _maxRangeLook, aim_);
    tb::Transform& arm = *self.GetChild(0);
    // The arm's own up at rest: it never lies along the aim, which stays within a cone round forward.
    const tb::Vector3 restUp = self.Rotation() * start_ * tb::Vector3::up();
    arm.LookAt(aim_, restUp);
}

void ButtonPingPong::DeAction() {
    if (!following_) return;
    following_ = false;
    if (GetTransform().ChildCount() == 0) return;
    tb::Transform& arm = *GetTransform().GetChild(0);
    const float angle = tb::Quaternion::Angle(arm.LocalRotation(), start_);
    // The time is in proportion to the lean: 80 degrees take 0.15 seconds, 40 take 0.075.
    back_ = tb::Tweens::LocalRotateQuaternion(arm, start_, angle / 80.0f * 0.15f)
                .SetEase(tb::Ease::InOutFlash, kSpringStrokes, kSpringDecay)
                .OnComplete(toykit::Weak(this, [](ButtonPingPong&) { toykit::ToyFeedback::HapticTap(); }));
}

}  // namespace Game_46
