#pragma once

#include "platform/physics/Collider.h"

namespace tb {

// A box of `size` around `center`, both in the transform's local space.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

    Vector3 ShapeCenter() const override { return center_; }
    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShape(detail::ColliderShape& out, Vector3 lossyScale) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace tb
