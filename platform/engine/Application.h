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

// The drawable surface in pixels. The window layer keeps it up to date; headless runs keep the
// configured size.
namespace Screen {
int Width();
int Height();
float Dpi();
// The area not covered by notches and rounded corners, in pixels from the bottom-left.
Rect SafeArea();
void SetSafeArea(Rect area);
// Asks for a drawable size (the boot's resolution cap calls it); the window layer applies it.
void SetResolution(int width, int height, bool fullScreen);
void SetResolutionHandler(std::function<void(int, int, bool)> handler);
bool FullScreen();
// Window layer side: report the real size.
void SetSize(int width, int height);
void SetDpi(float dpi);
}  // namespace Screen

}  // namespace tb
