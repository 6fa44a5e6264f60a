#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"

namespace tb {

class Rigidbody2D;
struct PhysicsMaterial2D;

namespace detail {
class World2D;
struct Collider2DLink;
struct ShapeList2D;
class LocalToBody2D;
}  // namespace detail

// Base of the 2D colliders, which lie in the world's XY plane (z is ignored) and turn about Z.
// A collider belongs to the nearest Rigidbody2D on its object or above it; without one it is
// static, and moving its transform moves it. Shapes follow the transform's scale.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps (OnTriggerEnter2D/Stay2D/Exit2D) and pushes nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shifts the shape in the collider's local space.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // Null uses PhysicsMaterial2D::Default(). Read when the collider's shapes are made.
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    const PhysicsMaterial2D& EffectiveMaterial() const;

    // The world box around the shapes (z of the transform, no depth); empty at the transform's
    // position while the collider is not in the world.
    tb::Bounds Bounds() const;
    Rigidbody2D* AttachedRigidbody() const;
    // Whether a world point lies inside the collider.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() final;
    void OnDisable() final;
    void DumpFields(nlohmann::json& out) const override;

protected:
    Collider2D();

    // Adds the shapes in the body's frame; toBody maps points of the transform's local space
    // (the offset is the subclass's to add) into it.
    virtual void BuildShapes(detail::ShapeList2D& out, const detail::LocalToBody2D& toBody) const = 0;
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();

private:
    friend class detail::World2D;

    std::unique_ptr<detail::Collider2DLink> link_;
    std::shared_ptr<PhysicsMaterial2D> material_;
    Vector2 offset_;
    bool isTrigger_ = false;
};

}  // namespace tb
