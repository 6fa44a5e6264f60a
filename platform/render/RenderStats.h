#pragma once

#include <cstdint>

namespace tb {

// What the renderer did since the start of the last frame's rendering (on-demand camera renders
// and blits made later in the frame count towards the next one).
struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int camerasRendered = 0;
    int culled = 0;
    int blits = 0;
    int overlayDrawCalls = 0;
};

}  // namespace tb
