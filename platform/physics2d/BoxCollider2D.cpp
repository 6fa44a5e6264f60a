/*
 * Makes one four-cornered polygon in the body's frame from the size and offset, and reports a new
 * size through ShapeChanged.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/physics2d/detail/Shapes2D.h"

namespace tb {

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const {
    // Half extents lose their sign, so a size of (-2, 1) gives hx 1 and hy 0.5 and the corners
    // below stay counter-clockwise.
    const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    const Vector2 o = Offset();
    detail::AddPolygon(out, {toBody.Point(o + Vector2(-hx, -hy)), toBody.Point(o + Vector2(hx, -hy)),
                             toBody.Point(o + Vector2(hx, hy)), toBody.Point(o + Vector2(-hx, hy))});
}

void BoxCollider2D::DumpFields(nlohmann::json& out) const {
    Collider2D::DumpFields(out);
    out["size"] = {size_.x, size_.y};
}

}  // namespace tb
