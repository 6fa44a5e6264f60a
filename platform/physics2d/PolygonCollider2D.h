#pragma once

#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace tb {

// A simple polygon (its outline in order, either winding, not closed by repeating the first
// point), convex or not: concave outlines and those of more than eight points are cut into
// triangles. Fewer than three points collide with nothing.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace tb
