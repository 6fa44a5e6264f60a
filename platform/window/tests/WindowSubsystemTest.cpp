/*
 * Runs a real engine with a headless window and checks what comes out at the far end: Screen's
 * layout, InputSystem's state, the engine's pause and focus, and captured pixels. Events go in
 * either through SDL's queue, where the next frame pumps them, or straight through HandleEvent.
 * Screen and the SDL_VIDEODRIVER variable are shared by the whole process, so the fixtures put
 * them back for the tests that follow.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/WindowSubsystem.h"

namespace tb {
namespace {

// A headless window sets SDL_VIDEODRIVER for the whole process but never overrides a value already
// there. Clearing it before and after a test keeps one test's driver, such as "dummy", from
// deciding the next one's.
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
    // The last argument is how a drawn frame reaches the window's surface: the renderer calls it
    // after presenting.
    auto& rs = RenderSystem::Install(engine, RenderSystem::Backend::Gl, [&window] { window.SwapBuffers(); });
    EXPECT_FALSE(rs.IsNull());
    engine.RunFrames(2);
}

TEST_F(WindowTest, NoVideoLeavesTheNullDeviceAndTheGameRuns) {
    // Has to be set before the window is made; the constructor then keeps it instead of choosing
    // the offscreen driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ScopedLogCapture logs;
    Engine engine;
    WindowOptions o;
    o.headless = true;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    EXPECT_FALSE(window.HasGlContext());
    // Picks the backend from HasGlContext(), the question a program has to ask before it installs
    // the renderer.
    auto& rs = RenderSystem::Install(
        engine, window.HasGlContext() ? RenderSystem::Backend::Gl : RenderSystem::Backend::Null);
    EXPECT_TRUE(rs.IsNull());
    engine.RunFrames(3);
    EXPECT_EQ(engine.Clock().frameCount, 3);
    // The dummy driver does start video and fails only at the window or context, so this is the
    // warning expected, not the one about having no video.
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

    // Zeroed, so the event's mouse id is not SDL_TOUCH_MOUSEID, whose button events are ignored.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    engine.Frame();
    EXPECT_TRUE(engine.Input().GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine.Input().MousePosition().x, 10.0f);
    // The height is 100, so row 20 from the top is 99 - 20 = 79 from the bottom.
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
    // SDL's large id becomes the first free index.
    EXPECT_EQ(engine.Input().GetTouch(0).fingerId, 0);
    // (1 - 0.25) * 100; a finger's fraction is scaled without the one-pixel step that mouse rows
    // need.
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
    // Screen passes this to the handler the window installed, so the new size is readable at once,
    // before another frame runs.
    Screen::SetResolution(270, 480, false);
    EXPECT_EQ(Screen::Width(), 270);
    EXPECT_EQ(Screen::Height(), 480);
    // The captured image takes its size from a drawn frame, so one has to be drawn at the new size
    // first.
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
    // One way of leaving, with the event that undoes it.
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
        // The two states stay apart: losing focus does not pause, and a pause does not take the
        // focus away.
        EXPECT_EQ(engine.Focused(), !way.focus);
        EXPECT_EQ(engine.Paused(), !way.focus);
        // Read after the frame that followed the event, so the three frames below must add nothing
        // to it.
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
    // Clears inBackground_ but not minimised_, so the pause already sent still holds and no resume
    // goes out.
    window.HandleEvent(appEvent(SDL_APP_DIDENTERFOREGROUND));
    engine.Frame();
    EXPECT_TRUE(engine.Paused()) << "still minimised";
    window.HandleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    engine.Frame();
    EXPECT_FALSE(engine.Paused());
}

// Without an accelerometer the window's keys stand in for one; a reading given by a script is left
// alone until a key moves the device.
TEST_F(WindowTest, WithoutAnAccelerometerTheArrowKeysTiltTheDeviceAndSpaceShakesIt) {
    // Capturing has to begin before the window exists, because the messages checked below are
    // logged while it is being made.
    ScopedLogCapture logs;
    Engine engine;
    WindowOptions o;
    o.headless = true;
    // Needed because a headless window leaves device motion off unless told otherwise.
    o.deviceMotion = true;
    auto& window = engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
    if (logs.Contains("tilt and shake from")) GTEST_SKIP() << "this machine has an accelerometer";
    ASSERT_TRUE(logs.Contains("the arrow keys tilt the device"));
    auto key = [&](SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        // The key is recorded at once, but the reading moves only when the next frame pumps the
        // motion.
        window.HandleEvent(e);
    };
    engine.Input().FeedAcceleration({0.2f, -0.9f, 0.1f});
    engine.RunFrames(10);
    // The keys' tilt starts out upright and gives no reading until it changes, so the script's
    // value survives ten frames.
    EXPECT_EQ(engine.Input().Acceleration(), Vector3(0.2f, -0.9f, 0.1f));

    key(SDLK_RIGHT, true);
    engine.RunFrames(30);
    // A full lean of 60 degrees gives sin 60, about 0.87.
    EXPECT_GT(engine.Input().Acceleration().x, 0.8f);
    EXPECT_TRUE(engine.Input().GetKey(KeyCode::RightArrow)) << "the game still sees the key";
    key(SDLK_RIGHT, false);
    engine.RunFrames(30);
    // Exactly upright, not the script's earlier reading: once the keys have moved the device,
    // their last reading stands.
    EXPECT_EQ(engine.Input().Acceleration(), Vector3(0, -1, 0));

    key(SDLK_SPACE, true);
    engine.RunFrames(3);
    EXPECT_GE(engine.Input().Acceleration().Magnitude(), 4.5f);
    key(SDLK_SPACE, false);
    engine.RunFrames(30);
    EXPECT_EQ(engine.Input().Acceleration(), Vector3(0, -1, 0));
}

// A portrait game in a landscape window: it sees and is drawn in a 9:16 frame in the middle,
// presses are mapped into that frame, and the bars around it take no press.
class LetterboxTest : public WindowTest {
protected:
    Engine engine;
    // Owned by engine, which receives it in Open; null until then.
    WindowSubsystem* window = nullptr;

    // Has to be called first in a test. The limits are 0.5625 at the widest and about 0.4286 at
    // the tallest. A failed ASSERT in here ends only this helper, not the test that called it.
    void Open(int width, int height) {
        WindowOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        o.widestFrameAspect = 540.0f / 960.0f;
        o.tallestFrameAspect = 9.0f / 21.0f;
        window = &engine.AddSubsystem(std::make_unique<WindowSubsystem>(engine, o));
        ASSERT_TRUE(window->HasGlContext());
    }
    // Screen outlives the fixture, so the letterboxed layout is replaced by a plain 540 x 960 for
    // later tests.
    ~LetterboxTest() override { Screen::SetSize(540, 960); }

    // A mouse event at a window point (top-left origin, as SDL reports them).
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events keep their positions in different members of SDL's union.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        window->HandleEvent(e);
        // A frame per event, so that the pressed and released states of that one event can be
        // checked right after the call.
        engine.Frame();
    }
};

TEST_F(LetterboxTest, TheGameSeesItsFrameAndPressesAreMappedIntoIt) {
    Open(900, 700);
    EXPECT_EQ(Screen::Width(), 394);
    EXPECT_EQ(Screen::Height(), 700);
    // The widest frame 700 high is 700 * 0.5625 = 393.75, rounded to 394; the 506 columns left
    // over split into two bars of 253.
    EXPECT_EQ(Screen::Layout(), (Screen::SurfaceLayout{900, 700, {253, 0, 394, 700}}));
    InputSystem& input = engine.Input();

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 350);  // on the left bar
    EXPECT_FALSE(input.GetMouseButton(0)) << "a press on the backdrop is nobody's";
    // This release has no press in the frame to match, so it must not show up as a button going
    // up.
    Mouse(SDL_MOUSEBUTTONUP, 100, 350);
    Mouse(SDL_MOUSEMOTION, 880, 10);
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    Mouse(SDL_MOUSEBUTTONDOWN, 450, 100);  // the window's middle column, near the top
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // 450 less the left bar's 253 is 197, and row 100 from the top is 699 - 100 = 599 from the
    // bottom.
    EXPECT_FLOAT_EQ(input.MousePosition().x, 197.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 599.0f);
    Mouse(SDL_MOUSEMOTION, 800, 100);  // dragged out over the right bar
    // 800 - 253 = 547 lies past the frame, so it is clamped to the last column, 393.
    EXPECT_FLOAT_EQ(input.MousePosition().x, 393.0f) << "held, it stays at the frame's edge";
    Mouse(SDL_MOUSEBUTTONUP, 800, 100);
    EXPECT_TRUE(input.GetMouseButtonUp(0)) << "a press that began in the frame ends";

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.05f;  // on the left bar
    finger.tfinger.y = 0.5f;
    // 0.05 * 900 = 45 is left of column 253, so the finger gets no index. The move to the middle
    // below is inside the frame but finds none either.
    window->HandleEvent(finger);
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.5f;
    window->HandleEvent(finger);
    engine.Frame();
    EXPECT_EQ(input.TouchCount(), 0) << "a finger that lands on the backdrop stays out";
    finger.type = SDL_FINGERUP;
    window->HandleEvent(finger);
    engine.Frame();

    // Another window size lays the frame out afresh; the game's shape fills its window.
    Screen::SetResolution(1280, 1024, false);
    // 1024 * 0.5625 = 576 wide, with (1280 - 576) / 2 = 352 on either side.
    EXPECT_EQ(Screen::Layout(), (Screen::SurfaceLayout{1280, 1024, {352, 0, 576, 1024}}));
    Screen::SetResolution(540, 960, false);
    EXPECT_EQ(Screen::Layout(), (Screen::SurfaceLayout{540, 960, {0, 0, 540, 960}}));
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 10.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 949.0f);

    // A mimicked notch and home bar keep their share of the frame as it grows.
    Screen::SetSafeArea({0, 20, 540, 900});
    Screen::SetResolution(1080, 1920, false);
    // Both sides of the frame double, so the inset of 20 becomes 40 and the height of 900 becomes
    // 1800.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 1080, 1800));
    // Gives the whole frame back, as the safe area belongs to Screen and would reach later tests.
    Screen::SetSafeArea({0, 0, 1080, 1920});
}

TEST_F(LetterboxTest, TheScreenshotShowsTheFrameInItsPlaceWithTheBackdropAround) {
    Open(900, 700);
    auto& rs = RenderSystem::Install(engine, RenderSystem::Backend::Gl, [this] { window->SwapBuffers(); });
    // Blue backdrop and red frame share no channel, so one channel of a pixel tells which of the
    // two it shows.
    rs.SetBackdrop(Color(0, 0, 1));
    // Drawn to Screen's size, which is the frame's and not the window's; red in a bar would mean
    // the frame was misplaced.
    rs.AddOverlayPass(0, [](DrawList2D& list) {
        list.AddQuad(nullptr,
                     {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())},
                     {0, 0, 1, 1}, Color::red());
    });
    engine.Frame();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(rs.Device().CaptureFrame(rgba, w, h, error)) << error;
    ASSERT_EQ(w, 900);
    ASSERT_EQ(h, 700);
    // Four bytes a pixel, row after row: red is the first of them and blue the third.
    auto red = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * w + x) * 4]; };
    auto blue = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 2]; };
    // First, middle and last row. The frame covers columns 253 to 253 + 394 - 1 = 646, so checking
    // both sides of each edge catches a shift of a single pixel.
    for (const int y : {0, 350, 699}) {
        EXPECT_EQ(blue(252, y), 255) << "the left bar, row " << y;
        EXPECT_EQ(red(253, y), 255) << "the frame's first column";
        EXPECT_EQ(red(646, y), 255) << "its last";
        EXPECT_EQ(blue(647, y), 255) << "the right bar";
        EXPECT_EQ(blue(899, y), 255);
    }
}

}  // namespace
}  // namespace tb
