/*
 * Trims the surface until its width / height lies within the two limits; a limit of 0 or less is
 * ignored.
 */
#include "platform/window/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace tb {

PixelRect FitFrame(int surfaceWidth, int surfaceHeight, float widestAspect, float tallestAspect) {
    const int w = std::max(1, surfaceWidth);
    const int h = std::max(1, surfaceHeight);
    const double aspect = static_cast<double>(w) / h;
    if (widestAspect > 0 && aspect > widestAspect) {
        // A 2400 x 1080 surface with a widest shape of 2.0 gives fw = 2160 and bars of 120 pixels.
        const int fw = std::clamp(static_cast<int>(std::lround(h * static_cast<double>(widestAspect))), 1, w);
        return {(w - fw) / 2, 0, fw, h};
    }
    if (tallestAspect > 0 && aspect < tallestAspect) {
        const int fh =
            std::clamp(static_cast<int>(std::lround(w / static_cast<double>(tallestAspect))), 1, h);
        return {0, (h - fh) / 2, w, fh};
    }
    return {0, 0, w, h};
}

}  // namespace tb
