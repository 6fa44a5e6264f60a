#pragma once

#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace tb {
class Camera;
}

namespace toykit {

// What a toy's controller does with the pointer: a ray from its camera through a screen point,
// cast into the 3D physics scene for the nearest collider on the toy's layers.
class PointerPick {
public:
    PointerPick() = delete;

    // The nearest collider on `layerMask` within `range` of the camera along the ray through
    // `screenPoint` (pixels from the bottom-left). False with no camera or no hit.
    static bool At(const tb::Camera* camera, tb::Vector3 screenPoint, float range, int layerMask,
                   tb::RaycastHit& hit);
    // The same through the primary pointer's position.
    static bool UnderPointer(const tb::Camera* camera, float range, int layerMask, tb::RaycastHit& hit);

    // The component T on the object that was hit (its rigidbody's object when it has one), or null.
    template <class T>
    static T* Component(const tb::RaycastHit& hit) {
        tb::Transform* t = hit.transform.Get();
        return t ? t->GetComponent<T>() : nullptr;
    }
};

}  // namespace toykit
