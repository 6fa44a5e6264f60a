/*
 * Switches between two modes with isRotate: a drag that follows the first touch, and an idle orbit
 * whenever no drag is on. Both turn the camera about the target, or about the world origin when
 * there is none.
 */
#include "shell/launch/CameraController.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"

namespace {
// Not scaled by frame time: at 60 frames a second this makes 2.1 degrees a second.
constexpr float kIdleDegreesPerFrame = 0.035f;
}

void CameraController::Start() {
    _thisTrans = &GetTransform();
}

void CameraController::Update() {
    tb::Transform* self = _thisTrans.Get();
    if (!self) return;
    const tb::Vector3 pivot = target ? target->Position() : tb::Vector3::zero();
    if (!isRotate) {
        if (tb::Input::TouchCount() > 0) {
            const tb::Touch first = tb::Input::GetTouch(0);
            // A touch that begins over the UI never becomes a drag, even if it later slides off.
            if (first.phase == tb::TouchPhase::Began && !tb::Input::IsPointerOverUI(first.fingerId))
                isRotate = true;
        }
    } else if (tb::Input::TouchCount() > 0) {
        const tb::Touch first = tb::Input::GetTouch(0);
        if (first.phase == tb::TouchPhase::Moved) {
            const float dx = first.deltaPosition.x;
            const float degrees = tb::Time::deltaTime() * std::fabs(dx) * speed_;
            self->RotateAround(pivot, tb::Vector3::up(), dx > 0 ? degrees : -degrees);
        } else if (first.phase == tb::TouchPhase::Ended || first.phase == tb::TouchPhase::Canceled) {
            isRotate = false;
        }
    } else {
        // The finger went without an end being seen (a lost focus): the drag is over.
        isRotate = false;
    }
    // Tested after the touch handling, so the idle turn resumes in the same frame a drag ends.
    if (!isRotate) self->RotateAround(pivot, tb::Vector3::up(), kIdleDegreesPerFrame);
}
