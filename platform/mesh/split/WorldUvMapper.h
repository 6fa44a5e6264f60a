#pragma once

#include "platform/mesh/split/UvMapper.h"

namespace tb {

// Caps take the texture as it lies in the world, `scale` texture units per world unit.
class WorldUvMapper : public UvMapper {
public:
    float scale = 1.0f;
    Vector2 offset = Vector2::zero();

    CapUvMapper Mapping() const override;
};

}  // namespace tb
