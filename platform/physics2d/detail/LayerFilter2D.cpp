/*
 * Box2D asks this for a pair of fixtures; the first one's layer picks a row of the table and the
 * second one's layer picks the bit.
 */
#include "platform/physics2d/detail/LayerFilter2D.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

namespace tb::detail {

bool LayerFilter2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
    const auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb) return true;
    const int la = ca->Owner().Layer() & 31, lb = cb->Owner().Layer() & 31;
    // Just one row is read, so the table must stay symmetric.
    return (matrix_[static_cast<size_t>(la)] >> lb & 1u) != 0;
}

}  // namespace tb::detail
