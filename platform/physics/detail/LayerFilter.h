#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <cstdint>

namespace tb::detail {

// The broad phase's filter: pairs on layers that ignore each other never form, nor do pairs of
// two static colliders or of one body's own colliders. Objects that are not ours (query probes) always pass.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const std::array<uint32_t, 32>& matrix) : matrix_(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const std::array<uint32_t, 32>& matrix_;
};

}  // namespace tb::detail
