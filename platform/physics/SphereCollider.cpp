/*
 * Stores a ball's centre and radius, reports each change through ShapeChanged, and builds the
 * matching Bullet sphere on request.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/math/Mathf.h"
#include "platform/physics/detail/ColliderShape.h"

namespace tb {

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::BuildShape(detail::ColliderShape& out, Vector3 s) const {
    // Absolute values make mirrored scales and negative radii work: radius 0.5 under scale (1, -3,
    // 2) gives 1.5. The floor keeps a zero size from producing an empty sphere.
    const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const float r = std::max(std::fabs(radius_) * scale, 1e-4f);
    out.shape = std::make_unique<btSphereShape>(r);
    out.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
    out.innerRadius = r;
}

void SphereCollider::DumpFields(nlohmann::json& out) const {
    Collider::DumpFields(out);
    out["center"] = {center_.x, center_.y, center_.z};
    out["radius"] = radius_;
}

}  // namespace tb
