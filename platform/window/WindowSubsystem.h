#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/EngineSubsystem.h"
#include "platform/math/Vector2.h"
#include "platform/window/WindowOptions.h"

struct SDL_Window;
union SDL_Event;

namespace tb {

class DeviceMotion;
class Engine;

// The SDL window and its OpenGL ES 3.0 context, on a desktop and headless alike. It pumps the
// platform's events into the engine at the start of each frame: input (mouse with y flipped to the
// bottom-left origin and mapped into the game's frame, fingers, keys, wheel), focus as focus notifications,
// minimise and the platform's background events as pause notifications (the engine then holds its clocks and
// sound), close as a quit request, size changes into Screen. F11 toggles full screen. In a window
// (WindowOptions::deviceMotion) the accelerometer's readings too, or, without one, the arrow keys'
// tilt and Space's shake (DeviceMotion).
//
// A portrait game keeps its portrait frame in a window of any shape: the frame is the largest
// rectangle of a shape the game lays out for that fits the surface (FitFrame), centred, and is
// what Screen reports. Pointer positions are mapped into it; presses that begin on the backdrop
// around it do nothing.
//
// With no video at all (the dummy driver, or no context) it logs one warning and keeps going
// without a window: HasGlContext() is false and the renderer then uses its null device.
class WindowSubsystem : public EngineSubsystem {
public:
    WindowSubsystem(Engine& engine, WindowOptions options);
    ~WindowSubsystem() override;
    WindowSubsystem(const WindowSubsystem&) = delete;
    WindowSubsystem& operator=(const WindowSubsystem&) = delete;

    // Events come before anything else in the frame.
    int Order() const override { return -100; }
    void PumpEvents(Engine& engine) override;

    bool HasGlContext() const { return context_ != nullptr; }
    bool Headless() const { return options_.headless; }
    // Shows the drawn frame (the renderer calls this after Present).
    void SwapBuffers();
    void SetFullScreen(bool on);
    bool FullScreen() const { return fullScreen_; }
    // Drawable size in pixels.
    int DrawableWidth() const { return drawableW_; }
    int DrawableHeight() const { return drawableH_; }

    // One SDL event as the frame pump handles it (tests push events through here or through SDL).
    void HandleEvent(const SDL_Event& event);

    // Where the game's frame lies on the drawable surface (the whole of it unless letterboxed).
    PixelRect Frame() const { return frame_; }

private:
    struct FramePoint {
        Vector2 position;  // in the frame, clamped to it
        bool inside;
    };
    PixelRect Fit(int surfaceWidth, int surfaceHeight) const;
    FramePoint ToFrame(Vector2 surfacePoint) const;
    void UpdateSize();
    void UpdatePause();
    int FingerIndex(int64_t sdlFinger, bool create);

    Engine& engine_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool fullScreen_ = false;
    bool minimised_ = false;
    bool inBackground_ = false;  // the platform's will-enter-background, until it is in front again
    bool pauseSent_ = false;
    int drawableW_ = 0, drawableH_ = 0;
    PixelRect frame_;
    unsigned buttonsHeld_ = 0;  // mouse buttons pressed inside the frame and not yet released
    bool mouseInside_ = true;
    int windowW_ = 0, windowH_ = 0;
    std::vector<int64_t> fingers_;  // SDL finger ids by our finger index; 0 marks a free slot
    std::unique_ptr<DeviceMotion> motion_;
};

}  // namespace tb
