#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/WindowSubsystem.h"

namespace tb {
namespace {

class WindowTest : public testing::Test {
protected:
    void SetUp() override { unsetenv("SDL_VIDEODRIVER"); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowTest, HeadlessGivesAnOffscreenGlContextOfTheAskedSize) {
    Engine engine;
    WindowOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 480;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    ASSERT_TRUE(window.HasGlContext());
    EXPECT_EQ(Screen::Width(), 320);
    EXPECT_EQ(Screen::Height(), 480);
    auto& rs = RenderSystem::Install(engine, RenderSystem::Backend::Gl, [&window] { window.SwapBuffers(); });
    EXPECT_FALSE(rs.IsNull());
    engine.RunFrames(2);
}

TEST_F(WindowTest, NoVideoLeavesTheNullDeviceAndTheGameRuns) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ScopedLogCapture logs;
    Engine engine;
    WindowOptions o;
    o.headless = true;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    EXPECT_FALSE(window.HasGlContext());
    auto& rs = RenderSystem::Install(
        engine, window.HasGlContext() ? RenderSystem::Backend::Gl : RenderSystem::Backend::Null);
    EXPECT_TRUE(rs.IsNull());
    engine.RunFrames(3);
    EXPECT_EQ(engine.Clock().frameCount, 3);
    EXPECT_TRUE(logs.Contains("no OpenGL ES 3 context"));
}

TEST_F(WindowTest, EventsReachInputWithYFlippedAndQuitRequestsQuit) {
    Engine engine;
    WindowOptions o;
    o.headless = true;
    o.width = 200;
    o.height = 100;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    ASSERT_TRUE(window.HasGlContext());

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    engine.Frame();
    EXPECT_TRUE(engine.Input().GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine.Input().MousePosition().x, 10.0f);
    EXPECT_FLOAT_EQ(engine.Input().MousePosition().y, 79.0f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    engine.Frame();
    EXPECT_TRUE(engine.Input().GetKeyDown(KeyCode::Space));
    ASSERT_EQ(engine.Input().TouchCount(), 1);
    EXPECT_EQ(engine.Input().GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(engine.Input().GetTouch(0).position.y, 75.0f);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine.Frame();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(WindowTest, TheResolutionHookResizesTheDrawableAndTheFrame) {
    Engine engine;
    WindowOptions o;
    o.headless = true;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    ASSERT_TRUE(window.HasGlContext());
    auto& rs = RenderSystem::Install(engine, RenderSystem::Backend::Gl, [&window] { window.SwapBuffers(); });
    engine.Frame();
    Screen::SetResolution(270, 480, false);
    EXPECT_EQ(Screen::Width(), 270);
    EXPECT_EQ(Screen::Height(), 480);
    engine.Frame();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(rs.Device().CaptureFrame(rgba, w, h, error)) << error;
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
}

// Every way a desktop window or a phone app leaves the player puts the engine in the background
// (its clocks and sound stand still) and the matching return brings it back.
TEST_F(WindowTest, FocusMinimiseAndTheBackgroundEventsSendTheGameAwayAndBack) {
    Engine engine;
    WindowOptions o;
    o.headless = true;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    auto windowEvent = [](Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        return e;
    };
    auto appEvent = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    struct Way {
        const char* name;
        SDL_Event away, back;
        bool focus;  // a focus change, else a pause
    };
    const Way ways[] = {
        {"focus", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
        {"minimise", windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED), false},
        {"background", appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND), false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        window.HandleEvent(way.away);
        engine.Frame();
        EXPECT_TRUE(engine.InBackground());
        EXPECT_EQ(engine.Focused(), !way.focus);
        EXPECT_EQ(engine.Paused(), !way.focus);
        const double time = engine.Clock().time;
        engine.RunFrames(3);
        EXPECT_EQ(engine.Clock().time, time);
        window.HandleEvent(way.back);
        engine.RunFrames(2);
        EXPECT_FALSE(engine.InBackground());
        EXPECT_GT(engine.Clock().time, time);
    }

    // Minimised while in the background: back only once neither holds.
    window.HandleEvent(appEvent(SDL_APP_WILLENTERBACKGROUND));
    window.HandleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window.HandleEvent(appEvent(SDL_APP_DIDENTERFOREGROUND));
    engine.Frame();
    EXPECT_TRUE(engine.Paused()) << "still minimised";
    window.HandleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    engine.Frame();
    EXPECT_FALSE(engine.Paused());
}

}  // namespace
}  // namespace tb
