#pragma once

#include <optional>
#include <string>

namespace tb {

struct WindowOptions {
    int width = 540;
    int height = 960;
    // The shapes the game lays out for, as width / height (0: any). A window wider than the widest
    // or taller than the tallest shows the largest frame of that shape, centred, with the
    // renderer's backdrop around it; the game sees only the frame.
    float widestFrameAspect = 0;
    float tallestFrameAspect = 0;
    // No visible window: SDL's offscreen video driver (unless SDL_VIDEODRIVER already names one),
    // still with an OpenGL ES context on the software rasteriser.
    bool headless = false;
    bool resizable = true;
    bool vsync = true;
    // Tilt and shake from the accelerometer, else the arrow keys and Space (DeviceMotion); unset:
    // in windowed runs only, so headless runs take their tilt from scripts alone.
    std::optional<bool> deviceMotion;
    std::string title = "Tamblo";
};

}  // namespace tb
