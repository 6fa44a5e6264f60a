/*
 * Maps an outline into the body's frame and leaves turning it into Box2D shapes to
 * detail::AddPolygon.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <nlohmann/json.hpp>

#include "platform/physics2d/detail/Shapes2D.h"

namespace tb {

// Starts as a unit square, counter-clockwise around the offset.
PolygonCollider2D::PolygonCollider2D()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const {
    std::vector<b2Vec2> mapped;
    mapped.reserve(points_.size());
    // The offset is added before mapping, so it goes through the same transformation as the
    // points.
    for (Vector2 p : points_) mapped.push_back(toBody.Point(p + Offset()));
    detail::AddPolygon(out, std::move(mapped));
}

void PolygonCollider2D::DumpFields(nlohmann::json& out) const {
    Collider2D::DumpFields(out);
    out["points"] = points_.size();
}

}  // namespace tb
