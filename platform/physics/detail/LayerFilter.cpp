#include "platform/physics/detail/LayerFilter.h"

#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    const auto* tagA = objectA ? static_cast<const ObjectTag*>(objectA->getUserPointer()) : nullptr;
    const auto* tagB = objectB ? static_cast<const ObjectTag*>(objectB->getUserPointer()) : nullptr;
    if (!tagA || !tagB) return true;
    if (tagA->noShape || tagB->noShape) return false;
    // Static colliders stay static (gaining a body re-adds them), so their pairs can go for good.
    if (!tagA->body && !tagB->body) return false;
    if (tagA->body && tagA->body == tagB->body) return false;
    return (matrix_[static_cast<size_t>(tagA->layer)] >> tagB->layer & 1u) != 0;
}

}  // namespace tb::detail
