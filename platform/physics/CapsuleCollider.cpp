/*
 * Builds a Bullet capsule along the chosen local axis, and reports each accepted field change
 * through ShapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/detail/ColliderShape.h"

namespace tb {

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // BuildShape uses the direction to index the scale vector, so a value outside 0 to 2 must not
    // be stored.
    if (axis < 0 || axis > 2) {
        LogError("CapsuleCollider on '", Name(), "': direction is 0 (X), 1 (Y) or 2 (Z), not ", axis,
                 "; keeping ", direction_);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(detail::ColliderShape& out, Vector3 s) const {
    const float along = std::fabs(s[direction_]);
    const float across = std::max(std::fabs(s[(direction_ + 1) % 3]), std::fabs(s[(direction_ + 2) % 3]));
    const float r = std::max(std::fabs(radius_) * across, 1e-4f);
    // Bullet wants the length between the cap centres, without the caps. Radius 0.5 and height 2
    // along Y at scale (1, 2, 3) give r = 1.5 and a cylinder of 4 - 3 = 1. A height below two
    // radii gives 0, which leaves a sphere that is taller than the height asked for.
    const float cylinder = std::max(std::fabs(height_) * along - 2.0f * r, 0.0f);
    switch (direction_) {
        case 0:
            out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            break;
        case 2:
            out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            break;
        default:
            out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
    }
    // A cylinder plus the two caps, which together make one full sphere.
    out.volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
    out.innerRadius = r;
}

void CapsuleCollider::DumpFields(nlohmann::json& out) const {
    Collider::DumpFields(out);
    out["center"] = {center_.x, center_.y, center_.z};
    out["radius"] = radius_;
    out["height"] = height_;
    out["direction"] = direction_;
}

}  // namespace tb
