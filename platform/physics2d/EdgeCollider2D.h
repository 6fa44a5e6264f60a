#pragma once

#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace tb {

// An open line through the points, solid from both sides and without area (a body made only of
// edges needs its mass set). Fewer than two points collide with nothing.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace tb
