#pragma once

#include <btBulletCollisionCommon.h>

namespace tb::detail {

// Decides each step, before the narrow phase, whether a pair of objects is tested at all by what
// they are now (static, kinematic, dynamic, trigger). Broad-phase pairs are kept when a body turns
// kinematic and back, so this check, unlike the broad phase's, follows such changes at once.
class Dispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

}  // namespace tb::detail
