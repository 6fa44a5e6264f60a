#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Collider;
class Component;
class Engine;
}  // namespace tb

namespace tb::detail {

class PhysicsWorld;

// The pointer events on colliders. Each frame a ray from the main camera through the primary
// pointer finds the nearest collider under it (none while the pointer is over the UI):
//   OnMouseEnter / OnMouseExit when that collider changes, OnMouseOver every frame it stays,
//   OnMouseDown when the pointer goes down on it, OnMouseDrag on every later frame it is held,
//   OnMouseUp when it is released (wherever it is), then OnMouseUpAsButton if still over it.
// The events go to the components of the collider's object. While the pointer is held, the path
// it moved since the last frame is followed every `kPathStepPixels`: each collider it crossed is
// entered and left in turn, so a fast glide reaches everything it passed over.
class PointerEvents {
public:
    void Process(Engine& engine, PhysicsWorld& world);
    void Clear();

    static constexpr float kPathStepPixels = 6.0f;

private:
    Ref<Collider> hover_;
    Ref<Collider> pressed_;
    Vector3 lastPosition_{};
    bool heldBefore_ = false;
};

}  // namespace tb::detail
