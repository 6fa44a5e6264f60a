/*
 * Turns a list of points into separate Box2D segments, one per neighbouring pair; the last point
 * is not joined to the first.
 */
#include "platform/physics2d/EdgeCollider2D.h"

#include <nlohmann/json.hpp>

#include "platform/physics2d/detail/Shapes2D.h"

namespace tb {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const {
    // One two-sided segment each: Box2D's chains collide from one side only.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const b2Vec2 a = toBody.Point(points_[i] + Offset());
        const b2Vec2 b = toBody.Point(points_[i + 1] + Offset());
        // Lengths are compared squared, after scaling. Skipping a segment shorter than the slop
        // leaves a gap no wider than that, because the next segment still starts at its own first
        // point.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(a, b);
        out.edges.push_back(edge);
    }
}

void EdgeCollider2D::DumpFields(nlohmann::json& out) const {
    Collider2D::DumpFields(out);
    out["points"] = points_.size();
}

}  // namespace tb
