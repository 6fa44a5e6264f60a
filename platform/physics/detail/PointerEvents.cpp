/*
 * Turns the state of the primary pointer into mouse callbacks on the components of the collider
 * seen under it by the main camera. Process first replays the path of a held pointer, then settles
 * the hover, and last handles press, drag and release. hover_ and pressed_ carry what was found
 * from one frame to the next, and Clear forgets them without sending anything.
 */
#include "platform/physics/detail/PointerEvents.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace tb::detail {

namespace {

// A callback may add components, or deactivate or destroy its own object, so the size, the
// object's state and the component are read again before each call.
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
    Camera* camera = Camera::Main();
    const bool looking = camera && !input.IsPointerOverUI(-1);
    const Vector3 at = input.PointerPosition();
    auto pick = [&](Vector3 screenPoint) -> Collider* {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        // A layer must be in both masks, so colliders on layers the camera culls get no events.
        const auto mask = static_cast<uint32_t>(Physics::DefaultRaycastLayers) & camera->CullingMask();
        RaycastHit h;
        return world.Raycast(ray, camera->FarClipPlane(), mask, world.QueriesHitTriggers(), &h)
                   ? h.collider.Get()
                   : nullptr;
    };
    auto hoverOnto = [this](Collider* collider) {
        if (Collider* previous = hover_.Get(); previous != collider) {
            hover_ = collider;
            Send(previous, &Component::OnMouseExit);
            Send(collider, &Component::OnMouseEnter);
        }
    };
    Collider* hit = looking ? pick(at) : nullptr;

    // A held pointer that went far in one frame passed over whatever lay between: a finger
    // gliding fast over piano keys still reaches each of them, in the order it crossed them.
    if (looking && heldBefore_ && input.PointerHeld() && !input.PointerDown()) {
        const Vector3 from = lastPosition_;
        const float length = Vector3::Distance(from, at);
        // A pointer flung far off the screen is followed coarsely, never for millions of casts.
        const int steps = std::isfinite(length)
                              ? static_cast<int>(std::min(std::ceil(length / kPathStepPixels), 256.0f))
                              : 0;
        // A 30-pixel move gives 5 steps, so picks fall at 6, 12, 18 and 24 pixels; the end point
        // is left to the final hover below. Past 1536 pixels the 256-step cap widens the spacing.
        for (int i = 1; i < steps; ++i) {
            hoverOnto(pick(Vector3::Lerp(from, at, static_cast<float>(i) / static_cast<float>(steps))));
        }
    }
    // A release ends the path, so the next press does not sweep over from the old position.
    heldBefore_ = input.PointerHeld() && !input.PointerUp();
    lastPosition_ = at;

    hoverOnto(hit);
    Send(hover_.Get(), &Component::OnMouseOver);

    if (input.PointerDown() && hit) {
        pressed_ = hit;
        Send(hit, &Component::OnMouseDown);
    } else if (input.PointerHeld()) {
        // Drags go to the collider that was pressed, even after the pointer has left it.
        Send(pressed_.Get(), &Component::OnMouseDrag);
    }
    if (input.PointerUp()) {
        if (Collider* pressed = pressed_.Get()) {
            // Emptied before the callbacks run; the local pointer serves both sends.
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
    heldBefore_ = false;
}

}  // namespace tb::detail
