#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace tb {

class Rigidbody;
struct PhysicMaterial;

namespace detail {
class PhysicsWorld;
struct ColliderLink;
struct ColliderShape;
}  // namespace detail

// Base of the 3D colliders. A collider belongs to the nearest Rigidbody on its object or above it;
// without one it is static, and moving its transform moves it. Colliders follow the lossy scale of
// their transform. Disabling the component (or its object) takes the collider out of the world;
// anything it was touching gets its exit after the next step.
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and pushes nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // Null uses PhysicMaterial::Default().
    const std::shared_ptr<PhysicMaterial>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    const PhysicMaterial& EffectiveMaterial() const;

    // The world-space box around the collider; an empty box at its position while it is not in
    // the world (disabled, or with nothing to collide with).
    tb::Bounds Bounds() const;
    // The body this collider moves with, or null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;
    void DumpFields(nlohmann::json& out) const override;

    // The shape's centre in the collider's local space (scaled with the transform).
    virtual Vector3 ShapeCenter() const { return Vector3::zero(); }

protected:
    Collider();

    // Builds the Bullet shape for this scale, centred on its own origin (the world adds the
    // centre offset). Leaving out.shape empty means there is nothing to collide with.
    virtual void BuildShape(detail::ColliderShape& out, Vector3 lossyScale) const = 0;
    // A number that changes when data the shape is built from changes outside the collider (a
    // mesh edited in place); the world rebuilds the shape when it does.
    virtual uint64_t ShapeSource() const { return 0; }
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;

    std::unique_ptr<detail::ColliderLink> link_;
    std::shared_ptr<PhysicMaterial> material_;
    bool isTrigger_ = false;
};

}  // namespace tb
