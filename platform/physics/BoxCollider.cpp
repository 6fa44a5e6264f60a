/*
 * Turns a box's size and scale into a Bullet box shape; the setters only store a value and report
 * the change. The centre is not applied here, as the shape is built around its own origin.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/physics/detail/ColliderShape.h"

namespace tb {

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::BuildShape(detail::ColliderShape& out, Vector3 s) const {
    // Bullet takes half extents. Absolute values allow mirrored scales, and the floor keeps a flat
    // box from reaching zero thickness.
    const btVector3 half(std::max(std::fabs(size_.x * s.x) * 0.5f, 1e-4f),
                         std::max(std::fabs(size_.y * s.y) * 0.5f, 1e-4f),
                         std::max(std::fabs(size_.z * s.z) * 0.5f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    const float smallest = std::min({half.x(), half.y(), half.z()});
    // A half extent of 0.01 gives a margin of 0.0025 instead of 0.04.
    box->setMargin(std::min(0.04f, 0.25f * smallest));
    out.volume = 8.0f * half.x() * half.y() * half.z();
    out.innerRadius = smallest;
    out.shape = std::move(box);
}

void BoxCollider::DumpFields(nlohmann::json& out) const {
    Collider::DumpFields(out);
    out["center"] = {center_.x, center_.y, center_.z};
    out["size"] = {size_.x, size_.y, size_.z};
}

}  // namespace tb
