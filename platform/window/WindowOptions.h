#pragma once

#include <string>

namespace tb {

struct WindowOptions {
    int width = 540;
    int height = 960;
    // No visible window: SDL's offscreen video driver (unless SDL_VIDEODRIVER already names one),
    // still with an OpenGL ES context on the software rasteriser.
    bool headless = false;
    bool resizable = true;
    bool vsync = true;
    std::string title = "Tamblo";
};

}  // namespace tb
