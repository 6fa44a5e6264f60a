/*
 * Turns a held press into a button switch or a swivel of the head. While a press is held, Update
 * hands its position to PointerTest, which casts a ray: a named button switches the fan through
 * FanController, and a miss may set d. Update then works d into the angle y and writes the
 * rotation.
 */
#include "toys/TFan/FanButtonController.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "toys/TFan/FanController.h"
#include "toys/kit/PointerPick.h"

namespace TFan {

// A missing button is only logged, since SetDepth passes over null and the ray test goes by the
// collider's name.
void FanButtonController::Start() {
    if (!fanOn || !fanOff) tb::LogError("TFan: the fan is missing a button; it still turns to a held side");
}

void FanButtonController::Update() {
    // A press begun on the overlay is the overlay's; every frame of a hold on the scene is tested.
    press_.Update();
    if (press_.Held()) {
        PointerTest(press_.Position());
    } else {
        d = 0.0f;
    }

    if (d != 0.0f) {
        // A positive d lowers y: from 0, a hold on the right reaches -20 in half a second.
        y = std::clamp(y - kSwivelRate * d * tb::Time::deltaTime(), minY, maxY);
    } else if (std::abs(y) > 0.1f) {
        // Loses a twentieth each frame, so from 20 it takes 104 frames to come within 0.1, where
        // the easing stops.
        y *= 0.95f;
    } else {
        return;
    }
    GetTransform().SetLocalRotation(tb::Quaternion::Euler(0.0f, y + 180.0f, 0.0f));
}

void FanButtonController::PointerTest(tb::Vector3 screenPoint) {
    tb::RaycastHit hit;
    if (toykit::PointerPick::At(tb::Camera::Main(), screenPoint, kRayLength, tb::Physics::AllLayers, hit)) {
        const tb::Collider* collider = hit.collider.Get();
        const std::string& name = collider ? collider->Owner().Name() : std::string();
        if (name == "fanOn") {
            // Repeats on each frame of the hold; both depths are set so that one button is down
            // and the other up.
            FanController::FanOn();
            SetDepth(fanOn.Get(), kPressedZ);
            SetDepth(fanOff.Get(), kRaisedZ);
        } else if (name == "fanOff") {
            FanController::FanOff();
            SetDepth(fanOn.Get(), kRaisedZ);
            SetDepth(fanOff.Get(), kPressedZ);
        }
        return;
    }
    const float width = static_cast<float>(tb::Screen::Width());
    const float height = static_cast<float>(tb::Screen::Height());
    if (screenPoint.y > height / 4.0f && screenPoint.y < 3.0f * height / 4.0f) {
        // On a 900 by 1600 screen, with y between 400 and 1200, x below 300 gives -1 and above 600
        // gives 1.
        d = screenPoint.x < width / 3.0f ? -1.0f : (screenPoint.x > 2.0f * width / 3.0f ? 1.0f : 0.0f);
    }
}

void FanButtonController::SetDepth(tb::Transform* button, float z) {
    if (!button) return;
    tb::Vector3 p = button->LocalPosition();
    p.z = z;
    button->SetLocalPosition(p);
}

void FanButtonController::DumpFields(nlohmann::json& out) const {
    out["d"] = d;
    out["y"] = y;
}

}  // namespace TFan
