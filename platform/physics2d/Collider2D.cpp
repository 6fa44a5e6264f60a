/*
 * Ties a collider component to the 2D world through link_, which may be null. Enabling adds the
 * collider to the world; disabling or destroying it takes it out. Setters store their value first
 * and then, if linked, tell the world whether the shape or only the surface changed. Bounds and
 * OverlapPoint ask the world to sync before they read the fixtures.
 */
#include "platform/physics2d/Collider2D.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "platform/physics2d/PhysicsMaterial2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/detail/Collider2DLink.h"
#include "platform/physics2d/detail/Shapes2D.h"
#include "platform/physics2d/detail/World2D.h"

namespace tb {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Collider2D::OnEnable() {
    if (Physics2DSystem* system = Physics2DSystem::Get()) system->World().Add(*this);
}

void Collider2D::OnDisable() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // An unchanged value returns early and spares the world a surface update.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (link_ && link_->world) link_->world->SurfaceChanged(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    material_ = std::move(material);
    if (link_ && link_->world) link_->world->SurfaceChanged(*this);
}

const PhysicsMaterial2D& Collider2D::EffectiveMaterial() const {
    return material_ ? *material_ : PhysicsMaterial2D::Default();
}

void Collider2D::ShapeChanged() {
    if (link_ && link_->world) link_->world->ShapeChanged(*this);
}

tb::Bounds Collider2D::Bounds() const {
    // This has to precede any use of link_->fixtures, which could otherwise still reflect older
    // transforms.
    if (link_ && link_->world) link_->world->SyncForQuery();
    const float z = GetTransform().Position().z;
    if (!link_ || link_->fixtures.empty()) return tb::Bounds(GetTransform().Position(), Vector3::zero());
    b2AABB all{b2Vec2(0, 0), b2Vec2(0, 0)};
    bool first = true;
    for (const b2Fixture* f : link_->fixtures) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            const b2Shape* shape = f->GetShape();
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            // Box2D rounds polygons and edges by a skin; the box is of the shapes as given.
            if (shape->GetType() != b2Shape::e_circle) {
                // ComputeAABB grows polygon and edge boxes by m_radius on each side, so it is
                // taken off again: with a radius of 0.01, a box 1.02 wide goes back to 1. A
                // circle's m_radius is its real size and stays.
                const b2Vec2 skin(shape->m_radius, shape->m_radius);
                box.lowerBound += skin;
                box.upperBound -= skin;
            }
            // The first box replaces the zero-initialised one. Combining with that would stretch
            // the result to the world origin, so a shape from x = 5 to 6 would report 0 to 6.
            if (first) {
                all = box;
                first = false;
            } else {
                all.Combine(box);
            }
        }
    }
    tb::Bounds b;
    b.SetMinMax(Vector3(all.lowerBound.x, all.lowerBound.y, z),
                Vector3(all.upperBound.x, all.upperBound.y, z));
    return b;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // While attachment is pending the link's body is not used; the hierarchy is searched instead,
    // as for an unlinked collider.
    if (link_ && !link_->pendingAttach) return link_->body;
    return GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (link_ && link_->world) link_->world->SyncForQuery();
    if (!link_) return false;
    // One containing fixture is enough. Box2D edges contain no point, so an edge collider gives
    // false here.
    for (const b2Fixture* f : link_->fixtures) {
        if (f->TestPoint(detail::ToB2(point))) return true;
    }
    return false;
}

void Collider2D::DumpFields(nlohmann::json& out) const {
    out["isTrigger"] = isTrigger_;
    out["offset"] = {offset_.x, offset_.y};
    out["material"] = EffectiveMaterial().name;
}

}  // namespace tb
