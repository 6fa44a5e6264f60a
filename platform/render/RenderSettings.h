#pragma once

#include "platform/math/Color.h"

namespace tb {

// Scene-wide lighting. Ambient light comes from the sky above and, darker, from the ground below,
// blended by each surface's facing.
struct RenderSettings {
    static inline Color ambient{0.50f, 0.53f, 0.60f, 1.0f};
    static inline Color groundAmbient{0.30f, 0.28f, 0.27f, 1.0f};
};

}  // namespace tb
