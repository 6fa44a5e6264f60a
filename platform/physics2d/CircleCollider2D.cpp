/*
 * Builds a single Box2D circle from the radius and offset, and reports a new radius through
 * ShapeChanged.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/physics2d/detail/Shapes2D.h"

namespace tb {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const {
    b2CircleShape circle;
    circle.m_p = toBody.Point(Offset());
    // The floor of b2_linearSlop keeps the radius positive when radius_ or the scale is zero.
    circle.m_radius = std::max(std::fabs(radius_) * toBody.Scale(), b2_linearSlop);
    out.circles.push_back(circle);
}

void CircleCollider2D::DumpFields(nlohmann::json& out) const {
    Collider2D::DumpFields(out);
    out["radius"] = radius_;
}

}  // namespace tb
