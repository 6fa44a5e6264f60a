#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>

namespace tb::detail {

// Fixtures on layers that ignore each other never touch. Box2D already keeps one body's
// fixtures apart and needs a dynamic body in every pair.
class LayerFilter2D : public b2ContactFilter {
public:
    explicit LayerFilter2D(const std::array<uint32_t, 32>& matrix) : matrix_(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const std::array<uint32_t, 32>& matrix_;
};

}  // namespace tb::detail
