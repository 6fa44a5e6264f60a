/*
 * Ties a collider component to the physics world. Enabling hands it to the world, and disabling or
 * destruction takes it out. In between, changes are reported through link_->world, and both
 * pointers are tested first because a collider may not be in a world.
 */
#include "platform/physics/Collider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ColliderLink.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace tb {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone in OnDisable; this covers a component destroyed without its notifications.
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Collider::OnEnable() {
    // Without a physics system the collider simply stays out of the world.
    if (PhysicsSystem* system = PhysicsSystem::Get()) system->World().Add(*this);
}

void Collider::OnDisable() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (link_ && link_->world) link_->world->PlacementChanged(*this);
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    // The world is not told, because the material plays no part in the shape; EffectiveMaterial
    // reads the pointer whenever it is asked.
    material_ = std::move(material);
}

const PhysicMaterial& Collider::EffectiveMaterial() const {
    return material_ ? *material_ : PhysicMaterial::Default();
}

void Collider::ShapeChanged() {
    if (link_ && link_->world) link_->world->ShapeChanged(*this);
}

tb::Bounds Collider::Bounds() const {
    // Syncing comes first, as it may bring the link's shape up to date before it is tested and
    // measured below.
    if (link_ && link_->world) link_->world->SyncForQuery();
    if (!link_ || link_->shape.Empty()) return tb::Bounds(GetTransform().Position(), Vector3::zero());
    btVector3 lo, hi;
    link_->shape.shape->getAabb(detail::PhysicsWorld::ShapePose(*this), lo, hi);
    tb::Bounds b;
    b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
    return b;
}

Rigidbody* Collider::AttachedRigidbody() const {
    // While an attachment is pending, the link's body cannot be relied on, so the hierarchy is
    // searched instead.
    if (link_ && !link_->pendingAttach) return link_->body;
    return GetComponentInParent<Rigidbody>();
}

void Collider::DumpFields(nlohmann::json& out) const {
    out["isTrigger"] = isTrigger_;
    out["material"] = EffectiveMaterial().name;
}

}  // namespace tb
