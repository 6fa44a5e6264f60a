/*
 * Finds the PhysicMaterial on each side of a Bullet contact and blends the two through
 * PhysicMaterial::Combine. The per-point path runs inside Bullet's collision detection:
 * CombineMaterials traces both wrappers to their colliders, measures how fast the surfaces slide,
 * and writes friction and restitution into the point. CombinedBounciness has only whole objects to
 * go by, so it picks one material for each. Both paths use the default material where no collider
 * is found.
 */
#include "platform/physics/detail/ContactMaterials.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

namespace {

// The collider of a wrapper: a compound child or a mesh carries it as its shape's user pointer;
// a triangle of a mesh is a temporary shape, so look further up for the mesh.
const Collider* ColliderOfWrapper(const btCollisionObjectWrapper* wrap) {
    // Goes from the innermost shape outwards, so a compound's child is found before the compound
    // that holds it.
    for (const btCollisionObjectWrapper* w = wrap; w; w = w->m_parent) {
        if (const void* p = w->getCollisionShape()->getUserPointer()) return static_cast<const Collider*>(p);
    }
    const auto* tag = static_cast<const ObjectTag*>(wrap->getCollisionObject()->getUserPointer());
    return tag ? tag->collider : nullptr;
}

// Bullet wants the offset from the centre of mass in world axes, and adds the spin's share to the
// linear velocity. Objects that are not rigid bodies count as still.
btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* rb = btRigidBody::upcast(object);
    if (!rb) return btVector3(0, 0, 0);
    return rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition());
}

bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int, int,
                      const btCollisionObjectWrapper* wrap1, int, int) {
    const Collider* c0 = ColliderOfWrapper(wrap0);
    const Collider* c1 = ColliderOfWrapper(wrap1);
    const PhysicMaterial& m0 = c0 ? c0->EffectiveMaterial() : PhysicMaterial::Default();
    const PhysicMaterial& m1 = c1 ? c1->EffectiveMaterial() : PhysicMaterial::Default();

    const btVector3 relative = VelocityAt(wrap0->getCollisionObject(), cp.getPositionWorldOnA()) -
                               VelocityAt(wrap1->getCollisionObject(), cp.getPositionWorldOnB());
    const btVector3& n = cp.m_normalWorldOnB;
    // Only motion along the surface decides between the two frictions. Landing at (0, -5, 0.03) on
    // normal (0, 1, 0) leaves (0, 0, 0.03); its square 0.0009 is below 0.05² = 0.0025, so static
    // friction applies despite the fast impact.
    const btVector3 slide = relative - n * relative.dot(n);
    const bool sticking = slide.length2() < PhysicMaterial::StickSpeed * PhysicMaterial::StickSpeed;
    cp.m_combinedFriction = sticking ? PhysicMaterial::Combine(m0.staticFriction, m0.frictionCombine,
                                                               m1.staticFriction, m1.frictionCombine)
                                     : PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine,
                                                               m1.dynamicFriction, m1.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
    return false;
}

// The material of a whole object: a body's one shape (or its compound's first child) carries its
// collider, a static collider's or a trigger's object its tag.
const PhysicMaterial& MaterialOf(const btCollisionObject* object) {
    const btCollisionShape* shape = object ? object->getCollisionShape() : nullptr;
    // With several colliders the first child speaks for the whole body, whichever one is really
    // touched. An empty compound leaves shape null and falls through to the tag.
    if (shape && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        shape = compound->getNumChildShapes() > 0 ? compound->getChildShape(0) : nullptr;
    }
    if (shape && shape->getUserPointer()) {
        return static_cast<const Collider*>(shape->getUserPointer())->EffectiveMaterial();
    }
    const auto* tag = object ? static_cast<const ObjectTag*>(object->getUserPointer()) : nullptr;
    return tag && tag->collider ? tag->collider->EffectiveMaterial() : PhysicMaterial::Default();
}

}  // namespace

float CombinedBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicMaterial& m0 = MaterialOf(a);
    const PhysicMaterial& m1 = MaterialOf(b);
    return PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
}

void InstallContactMaterials() {
    // The callback is one global pointer shared by every Bullet world in the process, so this
    // replaces whatever callback was set before.
    gContactAddedCallback = &CombineMaterials;
}

}  // namespace tb::detail
