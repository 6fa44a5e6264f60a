#pragma once

#include "platform/physics2d/Collider2D.h"

namespace tb {

// A disc around the offset; its radius follows the larger of the transform's X and Y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace tb
