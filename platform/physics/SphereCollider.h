#pragma once

#include "platform/physics/Collider.h"

namespace tb {

// A ball around `center`. Under a non-uniform scale the radius follows the largest axis.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    Vector3 ShapeCenter() const override { return center_; }
    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShape(detail::ColliderShape& out, Vector3 lossyScale) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace tb
