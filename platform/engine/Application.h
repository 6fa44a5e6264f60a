#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"

namespace tb {

// Process-level facts and requests, answered by the current engine and the window layer.
namespace Application {
void Quit();
bool IsQuitting();
bool IsFocused();
bool IsHeadless();
int TargetFrameRate();
void SetTargetFrameRate(int fps);
// Opens a link with the platform (the window layer installs the opener); returns whether it did.
bool OpenURL(std::string_view url);
void SetUrlOpener(std::function<bool(std::string_view)> opener);
const std::string& LastOpenedUrl();
// The data directory (prefs, event log, crash reports, screenshots).
const std::string& PersistentDataPath();
void SetPersistentDataPath(std::string path);
}  // namespace Application

// A rectangle of whole pixels, from the bottom-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The game's frame in pixels: what cameras, canvases, input positions and screen maths see. The
// window layer keeps it up to date; headless runs keep the configured size. A desktop window of
// another shape than the game shows the frame inside its drawable surface, letterboxed (Layout).
namespace Screen {
int Width();
int Height();
// The window's drawable surface and where the frame lies on it. Without a window, or when the
// window has the game's shape, the frame covers the whole surface.
struct SurfaceLayout {
    int surfaceWidth = 0, surfaceHeight = 0;
    PixelRect frame;
    bool operator==(const SurfaceLayout&) const = default;
};
SurfaceLayout Layout();
// Window layer side: the surface and the frame on it; the frame's size becomes Width/Height.
void SetLayout(int surfaceWidth, int surfaceHeight, PixelRect frame);
float Dpi();
// The area not covered by notches and rounded corners, in pixels from the bottom-left.
Rect SafeArea();
void SetSafeArea(Rect area);
// Asks for a drawable size (the boot's resolution cap calls it); the window layer applies it.
void SetResolution(int width, int height, bool fullScreen);
void SetResolutionHandler(std::function<void(int, int, bool)> handler);
bool FullScreen();
// Sets the frame's size, as the whole surface (tests, no window). A safe area that was set is
// scaled with the frame, so it keeps its share of the screen.
void SetSize(int width, int height);
void SetDpi(float dpi);
}  // namespace Screen

}  // namespace tb
