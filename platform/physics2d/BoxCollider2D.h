#pragma once

#include "platform/physics2d/Collider2D.h"

namespace tb {

// A rectangle of `size` around the offset, in the transform's local space.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    void DumpFields(nlohmann::json& out) const override;

protected:
    void BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const override;

private:
    Vector2 size_ = Vector2::one();
};

}  // namespace tb
