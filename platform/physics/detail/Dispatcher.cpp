/*
 * Rejects object pairs by their current tags through KindsInteract before Bullet's own test; a
 * pair with an untagged object goes straight to Bullet's rule.
 */
#include "platform/physics/detail/Dispatcher.h"

#include "platform/physics/detail/ObjectTag.h"

namespace tb::detail {

bool Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const auto* tagA = static_cast<const ObjectTag*>(a->getUserPointer());
    const auto* tagB = static_cast<const ObjectTag*>(b->getUserPointer());
    if (tagA && tagB && !KindsInteract(*tagA, *tagB)) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

}  // namespace tb::detail
