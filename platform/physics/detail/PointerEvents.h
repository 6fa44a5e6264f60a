#pragma once

#include "platform/engine/Ref.h"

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
// The events go to the components of the collider's object.
class PointerEvents {
public:
    void Process(Engine& engine, PhysicsWorld& world);
    void Clear();

private:
    Ref<Collider> hover_;
    Ref<Collider> pressed_;
};

}  // namespace tb::detail
