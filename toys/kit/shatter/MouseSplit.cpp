/*
 * Turns a pointer stroke into cutting planes. Update remembers where the press began, and on
 * release casts rays from points along the stroke, sending one plane for each hit. An object hit
 * by several rays is sent several planes, one at a time.
 */
#include "toys/kit/shatter/MouseSplit.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Plane.h"
#include "platform/mesh/split/SplitScheduler.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

void MouseSplit::Update() {
    if (tb::Input::GetMouseButtonDown(0) && !tb::Input::IsPointerOverUI()) {
        start = tb::Input::MousePosition();
        started = true;
    }
    if (!tb::Input::GetMouseButtonUp(0) || !started) return;
    // Cleared before the early returns below, so a rejected stroke cannot be finished by a later
    // release.
    started = false;
    end = tb::Input::MousePosition();
    const tb::Camera* camera = tb::Camera::Main();
    if (!camera) return;
    if (tb::Vector2::Distance(start, end) < minStrokePixels) return;

    const float nearClip = camera->NearClipPlane();
    const tb::Vector3 a = camera->ScreenToWorldPoint({end.x, end.y, nearClip});
    const tb::Vector3 b = camera->ScreenToWorldPoint({start.x, start.y, nearClip});
    const tb::Vector3 line = a - b;
    for (int i = 0; i < raycastCount; ++i) {
        // With 5 rays t is 0, 0.2, 0.4, 0.6 and 0.8: the start is sampled, the end point is not.
        const float t = tb::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(raycastCount));
        const tb::Vector3 screen = start + (end - start) * t;
        const tb::Ray ray = camera->ScreenPointToRay(screen);
        tb::RaycastHit hit;
        if (!tb::Physics::Raycast(ray, tb::Mathf::Infinity, hit, tb::Physics::DefaultRaycastLayers)) continue;
        tb::Collider* collider = hit.collider.Get();
        if (!collider) continue;
        tb::SceneObject* target = &collider->Owner();
        // Perpendicular to both the stroke and this ray, so the plane contains both directions.
        const tb::Vector3 normal = tb::Vector3::Cross(line, ray.direction).Normalized();
        tb::Plane plane;
        plane.normal = normal;
        // Points x on the plane satisfy dot(normal, x) + distance = 0, which this makes true at
        // the hit.
        plane.distance = -tb::Vector3::Dot(normal, hit.point);
        std::vector<tb::Plane> planes{plane};
        if (tb::SplitScheduler* s = scheduler.Get())
            s->Queue(target, std::move(planes));
        else
            target->SendMessage("Split", planes, tb::SendMessageOptions::DontRequireReceiver);
    }
}

void MouseSplit::DumpFields(nlohmann::json& out) const {
    out["raycastCount"] = raycastCount;
    out["started"] = started;
}
