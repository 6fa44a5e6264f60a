/*
 * Keeps the process-wide settings behind the application and screen functions in one static
 * struct, and forwards quit, focus and frame-rate questions to the current engine. Each forwarding
 * function has an answer for when no engine exists. Links and resolution requests go to handlers
 * installed from outside, with a fallback when none is set. Every change of frame size ends in
 * SetLayout, which also rescales a stored safe area.
 */
#include "platform/engine/Application.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace tb {

namespace {
struct AppState {
    std::function<bool(std::string_view)> urlOpener;
    std::string lastUrl;
    std::string dataPath;
    std::function<void(int, int, bool)> resolutionHandler;
    // The frame is what the game calls the screen.
    Screen::SurfaceLayout layout{540, 960, {0, 0, 540, 960}};
    float dpi = 160;
    bool fullScreen = false;
    bool hasSafeArea = false;
    Rect safeArea;
};
// Built on the first call, so code running during static initialisation can already use it.
AppState& State() {
    static AppState s;
    return s;
}
}  // namespace

namespace Application {

void Quit() {
    // Without an engine there is nothing to stop and the request is dropped.
    if (Engine* e = Engine::Current()) e->RequestQuit();
}
bool IsQuitting() {
    return Engine::Current() && Engine::Current()->QuitRequested();
}
// With no engine the process counts as focused, and likewise as headless below.
bool IsFocused() {
    return !Engine::Current() || Engine::Current()->Focused();
}
bool IsHeadless() {
    return !Engine::Current() || Engine::Current()->Options().headless;
}
int TargetFrameRate() {
    return Engine::Current() ? Engine::Current()->TargetFrameRate() : 60;
}
void SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::Current()) e->SetTargetFrameRate(fps);
}

bool OpenURL(std::string_view url) {
    // The link is recorded before any opener runs, so LastOpenedUrl() reports it even when opening
    // fails or no opener is installed.
    State().lastUrl = std::string(url);
    if (State().urlOpener) return State().urlOpener(url);
    LogInfo("Would open link: " + std::string(url));
    return false;
}
void SetUrlOpener(std::function<bool(std::string_view)> opener) {
    State().urlOpener = std::move(opener);
}
const std::string& LastOpenedUrl() {
    return State().lastUrl;
}

const std::string& PersistentDataPath() {
    return State().dataPath;
}
void SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

}  // namespace Application

namespace Screen {

int Width() {
    return State().layout.frame.width;
}
int Height() {
    return State().layout.frame.height;
}
float Dpi() {
    return State().dpi;
}
// Until an area is set, the answer is the whole frame at its current size, so it follows every
// layout change.
Rect SafeArea() {
    const AppState& s = State();
    return s.hasSafeArea ? s.safeArea
                         : Rect{0, 0, static_cast<float>(s.layout.frame.width),
                                static_cast<float>(s.layout.frame.height)};
}
void SetSafeArea(Rect area) {
    State().safeArea = area;
    State().hasSafeArea = true;
}
void SetResolution(int width, int height, bool fullScreen) {
    // Stored before the handler runs, so FullScreen() already gives the new value inside it.
    State().fullScreen = fullScreen;
    if (State().resolutionHandler) {
        State().resolutionHandler(width, height, fullScreen);
    } else {
        // With no window layer to apply the request, it takes effect at once as both surface and
        // frame.
        SetSize(width, height);
    }
}
void SetResolutionHandler(std::function<void(int, int, bool)> handler) {
    State().resolutionHandler = std::move(handler);
}
bool FullScreen() {
    return State().fullScreen;
}
SurfaceLayout Layout() {
    return State().layout;
}
void SetLayout(int surfaceWidth, int surfaceHeight, PixelRect frame) {
    AppState& s = State();
    const PixelRect old = s.layout.frame;
    // Only a change of size rescales the area; moving the frame on its surface does not. The test
    // for positive old sizes also prevents a division by zero.
    if (s.hasSafeArea && old.width > 0 && old.height > 0 &&
        (frame.width != old.width || frame.height != old.height)) {
        const float kx = static_cast<float>(frame.width) / static_cast<float>(old.width);
        const float ky = static_cast<float>(frame.height) / static_cast<float>(old.height);
        // Going from 540x960 to 1080x1920 doubles both axes, so an area of 540x880 at (0, 40)
        // becomes 1080x1760 at (0, 80).
        s.safeArea =
            Rect(s.safeArea.x * kx, s.safeArea.y * ky, s.safeArea.width * kx, s.safeArea.height * ky);
    }
    // Replaced last, because the factors above need the previous frame.
    s.layout = {surfaceWidth, surfaceHeight, frame};
}
void SetSize(int width, int height) {
    SetLayout(width, height, {0, 0, width, height});
}
void SetDpi(float dpi) {
    State().dpi = dpi;
}

}  // namespace Screen
}  // namespace tb
