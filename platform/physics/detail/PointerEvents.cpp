/*
 * Turns one pointer sample into callbacks: a raycast picks the collider under the pointer, the
 * result is compared with the two references kept from earlier calls, and Send delivers the events
 * to the components of that collider's object. Hover is settled before presses, so a release
 * compares against the collider under the pointer now.
 */
#include "platform/physics/detail/PointerEvents.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace tb::detail {

namespace {

// A callback may add components or destroy or deactivate the object, so the size, the component
// and the object's state are read afresh on each turn instead of being held across calls.
void Send(Collider* collider, void (Component::*event)()) {
    if (!collider) return;
    SceneObject& o = collider->Owner();
    for (size_t i = 0; i < o.Components().size(); ++i) {
        if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
        Component* c = o.Components()[i].get();
        if (!c->IsDestroyPending()) (c->*event)();
    }
}

}  // namespace

void PointerEvents::Process(Engine& engine, PhysicsWorld& world) {
    InputSystem& input = engine.Input();
    Collider* hit = nullptr;
    if (Camera* camera = Camera::Main(); camera && !input.IsPointerOverUI(-1)) {
        const Ray ray = camera->ScreenPointToRay(input.PointerPosition());
        // Layers the camera does not draw cannot be picked.
        const auto mask = static_cast<uint32_t>(Physics::DefaultRaycastLayers) & camera->CullingMask();
        RaycastHit h;
        if (world.Raycast(ray, camera->FarClipPlane(), mask, world.QueriesHitTriggers(), &h))
            hit = h.collider.Get();
    }

    if (Collider* previous = hover_.Get(); previous != hit) {
        hover_ = hit;
        Send(previous, &Component::OnMouseExit);
        Send(hit, &Component::OnMouseEnter);
    }
    Send(hover_.Get(), &Component::OnMouseOver);

    if (input.PointerDown() && hit) {
        pressed_ = hit;
        Send(hit, &Component::OnMouseDown);
    } else if (input.PointerHeld()) {
        // Goes to the pressed collider, so a drag goes on after the pointer has left it.
        Send(pressed_.Get(), &Component::OnMouseDrag);
    }
    if (input.PointerUp()) {
        if (Collider* pressed = pressed_.Get()) {
            pressed_.Reset();
            Send(pressed, &Component::OnMouseUp);
            if (pressed == hover_.Get()) Send(pressed, &Component::OnMouseUpAsButton);
        }
        pressed_.Reset();
    }
}

void PointerEvents::Clear() {
    hover_.Reset();
    pressed_.Reset();
}

}  // namespace tb::detail
