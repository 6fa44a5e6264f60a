#pragma once

#include "platform/math/Color.h"

namespace tb {

// Scene-wide lighting. Ambient light comes from the sky above and, darker, from the ground below,
// blended by each surface's facing. Fog (lit surfaces only) fades towards fogColor between
// fogStart and fogEnd world units from the camera, so a floor melts into the background.
struct RenderSettings {
    static inline Color ambient{0.50f, 0.53f, 0.60f, 1.0f};
    static inline Color groundAmbient{0.30f, 0.28f, 0.27f, 1.0f};
    static inline bool fog = false;
    static inline Color fogColor{0.7f, 0.8f, 0.9f, 1.0f};
    static inline float fogStart = 10.0f;
    static inline float fogEnd = 40.0f;
    // Shadows reach this far from the camera; the map has at most this many pixels a side, and
    // no more than the screen's longer side rounded up to a power of two.
    static inline float shadowDistance = 25.0f;
    static inline int shadowMapSize = 2048;
};

}  // namespace tb
