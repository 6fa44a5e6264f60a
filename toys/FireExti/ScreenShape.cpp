/*
 * Chooses between two fixed sets of world bounds by a screen's height over width; the ratio is an
 * argument, so only ScreenShape reads the running screen.
 */
#include "toys/FireExti/ScreenShape.h"

#include "platform/engine/Application.h"

namespace FireExti {

// A 1536 by 2048 screen gives 1.333 and is in; 1080 by 1920 gives 1.78 and is out.
bool IsTabletShape(float heightOverWidth) {
    return heightOverWidth >= 1.33f && heightOverWidth <= 1.7f;
}

Area FireArea(float heightOverWidth) {
    const bool tablet = IsTabletShape(heightOverWidth);
    return {tablet ? -1.0f : -0.5f, tablet ? 1.0f : 0.6f, -0.7f, tablet ? 1.55f : 1.5f};
}

Area NozzleArea(float heightOverWidth) {
    const bool tablet = IsTabletShape(heightOverWidth);
    return {tablet ? -0.6f : -0.35f, tablet ? 0.65f : 0.4f, tablet ? 0.138f : 0.215f, 1.72f};
}

float ScreenShape() {
    const int w = tb::Screen::Width();
    const int h = tb::Screen::Height();
    if (w <= 0 || h <= 0) return 16.0f / 9.0f;
    return static_cast<float>(h) / static_cast<float>(w);
}

}  // namespace FireExti
