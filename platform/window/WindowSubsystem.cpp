/*
 * Owns the SDL window and GL context and carries platform events into the engine. The constructor
 * brings up video, then the window, then the context, and stops at the first step that fails,
 * leaving the rest null for the other methods to check. PumpEvents drains SDL's queue through
 * HandleEvent, which maps positions into the game's frame with the sizes UpdateSize last stored,
 * so UpdateSize has to run whenever the surface changes. Screen and Application hold callbacks set
 * here, and the destructor takes them back.
 */
#include "platform/window/WindowSubsystem.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/window/DeviceMotion.h"
#include "platform/window/FrameFit.h"
#include "platform/window/GlDriverPin.h"
#include "platform/window/SdlKeyMap.h"

namespace tb {

WindowSubsystem::WindowSubsystem(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)) {
    // An explicit choice (a test asking for the dummy driver) wins over the offscreen default.
    if (options_.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogWarning("Window: no video (", SDL_GetError(), "); running without a window or GPU");
        return;
    }
    // From here on the destructor has a subsystem to shut down and PumpEvents has a queue to
    // drain, even if no window or context follows.
    videoStarted_ = true;
    if (options_.deviceMotion.value_or(!options_.headless)) motion_ = std::make_unique<DeviceMotion>();
    // The GL attributes shape the next window and context created, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The renderer draws into its own framebuffers; the window's surface only receives the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable && !options_.headless) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!window_ || !context_) {
        LogWarning("Window: no OpenGL ES 3 context (", SDL_GetError(), "); running without a GPU");
        // A window without a context is given up as well, so later checks of window_ also tell
        // whether there is anything to swap or resize. Video stays started and events are still
        // pumped.
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        context_ = nullptr;
        // Nothing is shown, but the game still lays out in the frame a window would show.
        Screen::SetLayout(options_.width, options_.height, Fit(options_.width, options_.height));
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    PinGlDriverForLeakChecks();
    // An offscreen run has no display refresh to wait for, so it swaps without an interval
    // whatever vsync says.
    if (options_.headless || !options_.vsync) {
        SDL_GL_SetSwapInterval(0);
    } else if (SDL_GL_SetSwapInterval(1) != 0) {
        LogInfo("Window: no vsync; the frame loop keeps the target frame rate itself");
    }
    UpdateSize();
    float ddpi = 0;
    // If SDL cannot tell the density of the first display, Screen keeps the value it had.
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::SetDpi(ddpi);

    if (!options_.headless) {
        engine_.Input().SetMouseAsTouch(true);
        Application::SetUrlOpener(
            [](std::string_view url) { return SDL_OpenURL(std::string(url).c_str()) == 0; });
    }
    // The handler captures this, so the destructor must clear it. Full screen is settled first
    // because a size can only be given to a window that has left it; with full set, w and h are
    // ignored and the desktop's size is used. UpdateSize then makes Screen report the result
    // before the call returns.
    Screen::SetResolutionHandler([this](int w, int h, bool full) {
        SetFullScreen(full);
        if (!full && window_) SDL_SetWindowSize(window_, w, h);
        UpdateSize();
    });
}

WindowSubsystem::~WindowSubsystem() {
    // As a member, motion_ would otherwise be destroyed after this body, when SDL's subsystems are
    // already shut down.
    motion_.reset();
    Screen::SetResolutionHandler(nullptr);
    // Mirrors the constructor: a headless window set no opener, so it leaves alone whatever is
    // there.
    if (!options_.headless) Application::SetUrlOpener(nullptr);
    // The context goes before the window it was created for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowSubsystem::UpdateSize() {
    if (!window_) return;
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    // Until SDL reports a drawable size, the window's own size stands in, as if a point were one
    // pixel.
    if (drawableW_ <= 0 || drawableH_ <= 0) {
        drawableW_ = windowW_;
        drawableH_ = windowH_;
    }
    frame_ = Fit(drawableW_, drawableH_);
    Screen::SetLayout(drawableW_, drawableH_, frame_);
}

PixelRect WindowSubsystem::Fit(int surfaceWidth, int surfaceHeight) const {
    return FitFrame(surfaceWidth, surfaceHeight, options_.widestFrameAspect, options_.tallestFrameAspect);
}

// Moves a surface position to the frame's origin and clamps it to the last pixel. With a frame of
// {253, 0, 394, 700}, surface (800, 599) becomes (547, 599): outside, and handed on as (393, 599).
// The inner max keeps the upper bound at 0 or more, since std::clamp needs it no lower than the
// lower one.
WindowSubsystem::FramePoint WindowSubsystem::ToFrame(Vector2 surface) const {
    const Vector2 p(surface.x - static_cast<float>(frame_.x), surface.y - static_cast<float>(frame_.y));
    const float w = static_cast<float>(frame_.width), h = static_cast<float>(frame_.height);
    const bool inside = p.x >= 0 && p.y >= 0 && p.x < w && p.y < h;
    return {
        Vector2(std::clamp(p.x, 0.0f, std::max(0.0f, w - 1)), std::clamp(p.y, 0.0f, std::max(0.0f, h - 1))),
        inside};
}

void WindowSubsystem::SetFullScreen(bool on) {
    if (!window_ || on == fullScreen_) return;
    // The flag changes only when SDL made the switch, so after a failure the next F11 asks for the
    // same mode again.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullScreen_ = on;
    UpdateSize();
}

void WindowSubsystem::UpdatePause() {
    // Minimised and sent to the background often come together; the game hears one pause and one
    // resume, once neither holds.
    const bool paused = minimised_ || inBackground_;
    if (paused == pauseSent_) return;
    pauseSent_ = paused;
    engine_.NotifyPause(paused);
}

void WindowSubsystem::SwapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void WindowSubsystem::PumpEvents(Engine& engine) {
    if (!videoStarted_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Runs after the queue is empty, so keys pressed this frame already count towards the tilt.
    // The unscaled time keeps the lean's speed independent of the game's time scale.
    if (motion_) motion_->Pump(engine.Input(), engine.Clock().unscaledDeltaTime);
}

// Finds the index of a finger already known, or with create set gives a new one the lowest free
// slot. If fingers 0 and 1 are down and 0 lifts, the next to land becomes 0 while 1 keeps its
// index. Since 0 marks a free slot, an SDL id of 0 is stored as INT64_MIN.
int WindowSubsystem::FingerIndex(int64_t sdlFinger, bool create) {
    // SDL ids are arbitrary 64-bit numbers; the game wants small indices reused after a lift.
    const int64_t key = sdlFinger == 0 ? INT64_MIN : sdlFinger;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == key) return static_cast<int>(i);
    }
    if (!create) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == 0) {
            fingers_[i] = key;
            return static_cast<int>(i);
        }
    }
    fingers_.push_back(key);
    return static_cast<int>(fingers_.size() - 1);
}

void WindowSubsystem::HandleEvent(const SDL_Event& e) {
    InputSystem& input = engine_.Input();
    // Motion sees the event first but does not consume it: an arrow key that tilts the device
    // still reaches the game as a key below.
    if (motion_) motion_->OnEvent(e);
    // SDL gives mouse positions in window points; on a high-density display a window 450 points
    // wide may have 900 pixels, a factor of 2.
    const float sx = windowW_ > 0 ? static_cast<float>(drawableW_) / windowW_ : 1.0f;
    const float sy = windowH_ > 0 ? static_cast<float>(drawableH_) / windowH_ : 1.0f;
    // Window points to the game's frame: pixels of the drawable surface from its bottom-left
    // corner, less where the frame sits on it.
    auto toFrame = [&](int x, int y) {
        // SDL counts rows from the top, hence the flip: on a surface 100 high, row 20 becomes 99 -
        // 20 = 79.
        return ToFrame(Vector2(static_cast<float>(x) * sx,
                               static_cast<float>(drawableH_ - 1) - static_cast<float>(y) * sy));
    };
    switch (e.type) {
        case SDL_QUIT:
            engine_.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_.NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    engine_.RequestQuit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            inBackground_ = true;
            UpdatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            inBackground_ = false;
            UpdatePause();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers the buttons left 1, middle 2, right 3; the engine wants left 0, right 1,
            // middle 2, so the table swaps the last two. SDL's 4 and 5 become 3 and 4, and 0 is
            // dropped.
            static constexpr int kButtons[] = {-1, 0, 2, 1, 3, 4};
            const int b = e.button.button < 6 ? kButtons[e.button.button] : e.button.button - 1;
            if (b < 0 || b >= InputSystem::MouseButtonCount) break;
            const FramePoint at = toFrame(e.button.x, e.button.y);
            const unsigned bit = 1u << b;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // A press on the backdrop around the frame is nobody's.
                if (!at.inside) break;
                buttonsHeld_ |= bit;
                input.FeedMouseButton(b, true, at.position);
            } else if ((buttonsHeld_ & bit) != 0) {
                // A press that began in the frame ends there, wherever the mouse was let go.
                buttonsHeld_ &= ~bit;
                input.FeedMouseButton(b, false, at.position);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const FramePoint at = toFrame(e.motion.x, e.motion.y);
            // Wheel events are judged by this flag, which only mouse motion updates.
            mouseInside_ = at.inside;
            // Over the backdrop the pointer is out of the game, unless a press drags it there.
            if (at.inside || buttonsHeld_ != 0) input.FeedMouseMove(at.position);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (!mouseInside_) break;
            // A flipped wheel reports reversed amounts; negating them gives the game one direction
            // everywhere.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.FeedMouseWheel(
                {static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Finger positions are fractions of the window, so they scale straight to drawable
            // pixels: y = 0.25 on a height of 100 gives 75.
            const FramePoint at = ToFrame(Vector2(e.tfinger.x * static_cast<float>(drawableW_),
                                                  (1.0f - e.tfinger.y) * static_cast<float>(drawableH_)));
            // A finger that lands on the backdrop is ignored for as long as it stays down.
            if (down && !at.inside) break;
            // Only a touch down may claim a slot. Later events of a finger that was turned away
            // find none, get -1 and are dropped.
            const int id = FingerIndex(e.tfinger.fingerId, down);
            if (id < 0) break;
            const TouchPhase phase =
                down ? TouchPhase::Began : (e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved);
            input.FeedTouch(id, phase, at.position);
            // Freed only after the end of the touch is fed, as the index is needed for that.
            if (e.type == SDL_FINGERUP) fingers_[static_cast<size_t>(id)] = 0;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key gives the game one press, not a stream of them.
            if (e.key.repeat) break;
            const KeyCode key = KeyCodeFromSdl(e.key.keysym.sym);
            if (key == KeyCode::F11 && e.type == SDL_KEYDOWN) SetFullScreen(!fullScreen_);
            if (key != KeyCode::None) input.FeedKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

}  // namespace tb
