/*
 * UnderPointer reads the pointer's position when called and hands it to At, which casts the ray
 * from the camera through that point.
 */
#include "toys/kit/PointerPick.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace toykit {

bool PointerPick::At(const tb::Camera* camera, tb::Vector3 screenPoint, float range, int layerMask,
                     tb::RaycastHit& hit) {
    // Without a camera `hit` stays as the caller passed it.
    if (!camera) return false;
    return tb::Physics::RaycastFromScreen(*camera, screenPoint, range, hit, layerMask);
}

bool PointerPick::UnderPointer(const tb::Camera* camera, float range, int layerMask, tb::RaycastHit& hit) {
    return At(camera, tb::Input::PointerPosition(), range, layerMask, hit);
}

}  // namespace toykit
