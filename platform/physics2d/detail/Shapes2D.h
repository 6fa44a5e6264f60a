#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/math/Vector2.h"

namespace tb::detail {

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// The angle (radians, counter-clockwise) a transform turns its X axis to in the XY plane.
inline float PlaneAngle(const Transform& t) {
    const Vector3 right = t.Rotation() * Vector3::right();
    return std::atan2(right.y, right.x);
}

// The shapes a collider is made of, in its body's frame.
struct ShapeList2D {
    std::vector<b2PolygonShape> polygons;
    std::vector<b2CircleShape> circles;
    std::vector<b2EdgeShape> edges;

    bool Empty() const { return polygons.empty() && circles.empty() && edges.empty(); }
};

// Maps points of a collider's local space into its body's frame, through the collider's full
// world transform (so scales, offsets and turns of every parent apply) and back through the
// body's pose in the plane.
class LocalToBody2D {
public:
    LocalToBody2D(const Transform& collider, b2Vec2 bodyPosition, float bodyAngle)
        : collider_(collider), origin_(bodyPosition), cos_(std::cos(bodyAngle)), sin_(std::sin(bodyAngle)) {
        const Vector3 s = collider.LossyScale();
        scale_ = std::max(std::fabs(s.x), std::fabs(s.y));
    }

    b2Vec2 Point(Vector2 local) const {
        const Vector3 w = collider_.TransformPoint(Vector3(local.x, local.y, 0.0f));
        const float dx = w.x - origin_.x, dy = w.y - origin_.y;
        return {cos_ * dx + sin_ * dy, -sin_ * dx + cos_ * dy};
    }
    // How much a length of the collider grows (the larger of its X and Y scales).
    float Scale() const { return scale_; }

private:
    const Transform& collider_;
    b2Vec2 origin_;
    float cos_, sin_;
    float scale_ = 1.0f;
};

// Adds a convex polygon through Box2D's checks: too small or flat pieces (which Box2D would
// replace by a unit box) are left out. Returns whether it was added.
bool AddConvex(ShapeList2D& out, const std::vector<b2Vec2>& points);
// Adds any simple polygon: as one piece when convex with at most eight corners, else as
// triangles cut by ear clipping.
void AddPolygon(ShapeList2D& out, std::vector<b2Vec2> points);

}  // namespace tb::detail
