#pragma once

#include "platform/physics/Collider.h"

namespace tb {

// A capsule around `center` whose total height (caps included) runs along a local axis:
// direction 0 is X, 1 is Y, 2 is Z. The radius follows the larger scale of the two other axes.
class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int axis);

    Vector3 ShapeCenter() const override { return center_; }
    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShape(detail::ColliderShape& out, Vector3 lossyScale) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace tb
