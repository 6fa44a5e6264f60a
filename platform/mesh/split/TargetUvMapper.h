#pragma once

#include "platform/mesh/split/UvMapper.h"

namespace tb {

// Caps are fitted into a region of the texture (the crumb of a loaf, the glaze's inside).
class TargetUvMapper : public UvMapper {
public:
    Rect target = Rect(0.0f, 0.0f, 1.0f, 1.0f);

    CapUvMapper Mapping() const override;
};

}  // namespace tb
