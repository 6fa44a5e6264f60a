/*
 * Feeds events into an input system, steps it frame by frame and checks what it then reports for
 * buttons, keys, touches, the pointer, acceleration and the static facade. The usual cycle is
 * feed, BeginFrame, read, because feeding just queues and the queries answer for the frame last
 * begun. BeginFrame is often called with nothing fed, so that held-back events land or an edge or
 * lifted touch expires. The tests build their own systems, so no input state passes between them.
 * The facade's current system is the shared exception, and the last test expects it to be unset
 * when it starts.
 */
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/input/Input.h"

namespace tb {
namespace {

// Seconds per step. The size matters where time is measured: a continuing touch must report
// exactly this deltaTime, and the tap test idles a number of these steps to let a streak lapse.
constexpr float kFrame = 1.0f / 60.0f;

// The tables fill this by position, and all three members are bool, so reordering them would
// change the expectations without a compile error. A press frame reads {true, true, false}; a
// release frame reads {false, false, true}, already no longer held.
struct Edges {
    bool held;
    bool down;
    bool up;
};

// One frame of a button table: the presses (true) and releases (false) fed before it, and what the
// frame must then report.
struct ButtonFrame {
    // Empty means that nothing is fed before the frame, which is how a row gives held-back events
    // their turn.
    std::vector<bool> feeds;
    Edges expected;
};

struct ButtonCase {
    const char* name;
    // The device is pressed, and its press edge has passed, before frame 0 of the row.
    bool startHeld;
    std::vector<ButtonFrame> frames;
};

// Traced for "two taps": press, release, press, release are fed before frame 0. The first release
// would undo the press, so it waits with the two events behind it. Frame 1 applies that release,
// but the next press would undo the release edge and waits in turn. Frame 2 shows the second
// press, frame 3 the second release and frame 4 rest: four events spread over four frames, none
// lost.
const std::vector<ButtonCase> kButtonCases = {
    {"press, hold, release",
     false,
     {{{true}, {true, true, false}},
      {{}, {true, false, false}},
      {{false}, {false, false, true}},
      {{}, {false, false, false}}}},
    {"press and release within one frame",
     false,
     {{{true, false}, {true, true, false}}, {{}, {false, false, true}}, {{}, {false, false, false}}}},
    {"release and press again within one frame",
     true,
     {{{false, true}, {false, false, true}}, {{}, {true, true, false}}, {{}, {true, false, false}}}},
    {"two taps within one frame",
     false,
     {{{true, false, true, false}, {true, true, false}},
      {{}, {false, false, true}},
      {{}, {true, true, false}},
      {{}, {false, false, true}},
      {{}, {false, false, false}}}},
    {"a repeated press changes nothing",
     false,
     {{{true}, {true, true, false}}, {{true}, {true, false, false}}, {{false, false}, {false, false, true}}}},
};

// The same edge rules hold for mouse buttons and keys, so one table serves both.
struct ButtonDevice {
    // Goes into the failure trace, since one table row runs once per device.
    const char* name;
    std::function<void(InputSystem&, bool)> feed;
    std::function<Edges(const InputSystem&)> read;
};

// The lambdas capture nothing, so they can live as long as the table does. Button 1 keeps the
// pointer and the finger emulation, both tied to button 0, out of these checks.
const std::vector<ButtonDevice> kButtonDevices = {
    {"mouse button 1",
     [](InputSystem& input, bool down) {
         input.FeedMouseButton(1, down, Vector2{5.0f, 5.0f});
     },
     [](const InputSystem& input) {
         return Edges{input.GetMouseButton(1), input.GetMouseButtonDown(1), input.GetMouseButtonUp(1)};
     }},
    {"key Space", [](InputSystem& input, bool down) { input.FeedKey(KeyCode::Space, down); },
     [](const InputSystem& input) {
         return Edges{input.GetKey(KeyCode::Space), input.GetKeyDown(KeyCode::Space),
                      input.GetKeyUp(KeyCode::Space)};
     }},
};

TEST(InputSystem, ButtonEdgesOverFrames) {
    for (const ButtonDevice& device : kButtonDevices) {
        for (const ButtonCase& testCase : kButtonCases) {
            InputSystem input;
            if (testCase.startHeld) {
                device.feed(input, true);
                input.BeginFrame(kFrame);
                // The first frame shows the press edge; this one clears it, so the row starts from
                // a button that is simply held.
                input.BeginFrame(kFrame);
            }
            for (std::size_t frame = 0; frame < testCase.frames.size(); ++frame) {
                // The elements of a std::vector<bool> are proxies rather than real bools, so they
                // are taken by value.
                for (bool down : testCase.frames[frame].feeds) device.feed(input, down);
                input.BeginFrame(kFrame);
                const Edges got = device.read(input);
                const Edges& want = testCase.frames[frame].expected;
                // The trace lasts until the end of this iteration and so covers the three checks
                // below. These are EXPECTs, so a mismatch does not stop the remaining frames, rows
                // and devices from being run.
                SCOPED_TRACE(std::string(device.name) + ", " + testCase.name + ", frame " +
                             std::to_string(frame));
                EXPECT_EQ(got.held, want.held);
                EXPECT_EQ(got.down, want.down);
                EXPECT_EQ(got.up, want.up);
            }
        }
    }
}

TEST(InputSystem, HeldBackEventsKeepTheirOrder) {
    InputSystem input;
    input.FeedMouseButton(0, true, Vector2{10.0f, 20.0f});
    input.FeedMouseButton(0, false, Vector2{10.0f, 20.0f});
    input.FeedMouseMove(Vector2{300.0f, 400.0f});
    input.FeedMouseWheel(Vector2{0.0f, 1.0f});
    input.BeginFrame(kFrame);
    // The move and the wheel came after the release, so they wait with it.
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // No move has been applied yet; the 10 comes from the position carried by the press itself.
    EXPECT_FLOAT_EQ(input.MousePosition().x, 10.0f);
    EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, 0.0f);

    // Fed after the wheel step that is still waiting, so both land in the next frame.
    input.FeedMouseWheel(Vector2{0.0f, 2.0f});
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 300.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().y, 400.0f);
    EXPECT_FLOAT_EQ(input.MousePosition().z, 0.0f);
    // Wheel steps within a frame add up: 1 held back plus 2 newly fed.
    EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, 3.0f);

    input.BeginFrame(kFrame);
    // Scroll is an amount per frame, not a running total, so an idle frame reads zero.
    EXPECT_FLOAT_EQ(input.MouseScrollDelta().y, 0.0f);
}

TEST(InputSystem, TouchPhasesAndDeltas) {
    InputSystem input;
    // Keeps the finger from pressing and moving the mouse, which leaves the touch list as the sole
    // subject here.
    input.SetTouchAsMouse(false);
    // What is fed before one frame, and what the single touch must look like in it.
    struct Step {
        std::vector<std::pair<TouchPhase, Vector2>> feeds;
        TouchPhase phase;
        Vector2 position;
        Vector2 delta;
        float deltaTime;
    };
    // Delta is measured from the previous frame's position, not from the previous event. In the
    // third step the finger goes from (100, 200) through (110, 190) to (130, 180), giving (30,
    // -20). In the fourth, a Stationary event after a move does not erase the move. In the last,
    // the lift brings its own motion: (150, 170) less (140, 180) is (10, -10). The first step has
    // no earlier frame to compare with, so its delta and deltaTime are zero.
    const std::vector<Step> steps = {
        {{{TouchPhase::Began, {100, 200}}}, TouchPhase::Began, {100, 200}, {0, 0}, 0.0f},
        {{}, TouchPhase::Stationary, {100, 200}, {0, 0}, kFrame},
        {{{TouchPhase::Moved, {110, 190}}, {TouchPhase::Moved, {130, 180}}},
         TouchPhase::Moved,
         {130, 180},
         {30, -20},
         kFrame},
        {{{TouchPhase::Moved, {140, 180}}, {TouchPhase::Stationary, {140, 180}}},
         TouchPhase::Moved,
         {140, 180},
         {10, 0},
         kFrame},
        {{{TouchPhase::Stationary, {140, 180}}}, TouchPhase::Stationary, {140, 180}, {0, 0}, kFrame},
        {{{TouchPhase::Ended, {150, 170}}}, TouchPhase::Ended, {150, 170}, {10, -10}, kFrame},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        for (const auto& [phase, position] : steps[i].feeds) input.FeedTouch(7, phase, position);
        input.BeginFrame(kFrame);
        // Fatal on failure, because the checks below would otherwise describe the placeholder
        // touch that a bad index returns.
        ASSERT_EQ(input.TouchCount(), 1);
        const Touch touch = input.GetTouch(0);
        EXPECT_EQ(touch.fingerId, 7);
        EXPECT_EQ(touch.phase, steps[i].phase);
        EXPECT_FLOAT_EQ(touch.position.x, steps[i].position.x);
        EXPECT_FLOAT_EQ(touch.position.y, steps[i].position.y);
        EXPECT_FLOAT_EQ(touch.deltaPosition.x, steps[i].delta.x);
        EXPECT_FLOAT_EQ(touch.deltaPosition.y, steps[i].delta.y);
        EXPECT_FLOAT_EQ(touch.deltaTime, steps[i].deltaTime);
        // The raw position stays at the point of first contact while the position follows the
        // finger.
        EXPECT_FLOAT_EQ(touch.rawPosition.x, 100.0f);
        EXPECT_EQ(touch.tapCount, 1);
    }
    // A lifted touch is listed for the one frame that reports its end, then dropped.
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputSystem, TouchDownAndUpWithinOneFrameIsSeenOverTwo) {
    InputSystem input;
    input.FeedTouch(3, TouchPhase::Began, Vector2{10, 10});
    // A move undoes no edge, so it is folded into the touch-down: the phase stays Began, the
    // position is already the moved one, and the delta is still zero. The cancel behind it has to
    // wait, just as a lift would.
    input.FeedTouch(3, TouchPhase::Moved, Vector2{12, 14});
    input.FeedTouch(3, TouchPhase::Canceled, Vector2{12, 14});
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 14.0f);
    EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.y, 0.0f);
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputSystem, TouchListFollowsFirstContactAndReusedIdsWaitAFrame) {
    InputSystem input;
    input.FeedTouch(5, TouchPhase::Began, Vector2{1, 1});
    input.FeedTouch(2, TouchPhase::Began, Vector2{2, 2});
    input.BeginFrame(kFrame);
    input.FeedTouch(9, TouchPhase::Began, Vector2{3, 3});
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).fingerId, 5);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    EXPECT_EQ(input.GetTouch(2).fingerId, 9);

    // Finger 5 lifts and the same id comes down elsewhere before the next frame.
    input.FeedTouch(5, TouchPhase::Ended, Vector2{1, 1});
    input.FeedTouch(5, TouchPhase::Began, Vector2{50, 50});
    input.BeginFrame(kFrame);
    // Still three, because the new contact of finger 5 is held back while its old one is listed as
    // Ended.
    ASSERT_EQ(input.TouchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 3);
    // The old entry is gone and the new contact joins at the end, so the order changes from 5, 2,
    // 9 to 2, 9, 5. Reusing an id does not reclaim its former place.
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_EQ(input.GetTouch(2).fingerId, 5);
    EXPECT_EQ(input.GetTouch(2).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(input.GetTouch(2).rawPosition.x, 50.0f);
}

TEST(InputSystem, QuickTapsOnOneSpotCountUp) {
    InputSystem input;
    // One tap takes two frames, down then up, so consecutive touch-downs are about 33 ms apart.
    // The count is read in the frame of the touch-down, before the finger lifts.
    auto tap = [&](Vector2 position) {
        input.FeedTouch(0, TouchPhase::Began, position);
        input.BeginFrame(kFrame);
        const int count = input.GetTouch(0).tapCount;
        input.FeedTouch(0, TouchPhase::Ended, position);
        input.BeginFrame(kFrame);
        return count;
    };
    EXPECT_EQ(tap(Vector2{100, 100}), 1);
    // Taps need not hit the same pixel: this one is 5 right and 2 up of the last and continues the
    // streak, while the jump of 296 pixels two lines below restarts it.
    EXPECT_EQ(tap(Vector2{105, 102}), 2);
    EXPECT_EQ(tap(Vector2{104, 99}), 3);
    EXPECT_EQ(tap(Vector2{400, 100}), 1);  // too far
    // Thirty idle frames are half a second. The next tap lands on exactly the same spot as the
    // last, so elapsed time alone must restart the count.
    for (int i = 0; i < 30; ++i) input.BeginFrame(kFrame);
    EXPECT_EQ(tap(Vector2{400, 100}), 1);  // too late
}

TEST(InputSystem, PrimaryFingerDrivesTheMouseAsOnPhones) {
    InputSystem input;  // touch-as-mouse is on by default
    // Finger 4 is primary because no other finger was down at its contact; the id plays no part.
    input.FeedTouch(4, TouchPhase::Began, Vector2{10, 20});
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.PointerDown());
    EXPECT_FLOAT_EQ(input.MousePosition().y, 20.0f);

    // A second finger neither presses again nor moves the mouse.
    input.FeedTouch(8, TouchPhase::Began, Vector2{500, 500});
    input.FeedTouch(4, TouchPhase::Moved, Vector2{30, 40});
    input.BeginFrame(kFrame);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 30.0f);
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 30.0f);

    // The primary lifts: the mouse lets go, and the finger still down does not take over.
    input.FeedTouch(4, TouchPhase::Ended, Vector2{30, 40});
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.PointerUp());
    // Moving the remaining finger shows that it has not inherited the mouse: the position stays at
    // the 30 where the primary lifted.
    input.FeedTouch(8, TouchPhase::Moved, Vector2{600, 600});
    input.BeginFrame(kFrame);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_FLOAT_EQ(input.MousePosition().x, 30.0f);
}

TEST(InputSystem, NewPrimaryWaitsWhileTheOldOneIsListedAsLifted) {
    InputSystem input;
    input.FeedTouch(1, TouchPhase::Began, Vector2{10, 10});
    input.BeginFrame(kFrame);
    input.FeedTouch(1, TouchPhase::Ended, Vector2{10, 10});
    // A different finger, yet it must wait too. Applied together with the lift, it would make the
    // pointer go up and down within one frame.
    input.FeedTouch(2, TouchPhase::Began, Vector2{90, 90});
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerDown());
    // Just finger 1, listed as Ended; finger 2 has not been applied yet.
    EXPECT_EQ(input.TouchCount(), 1);
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 90.0f);
}

TEST(InputSystem, PointerFollowsTheFirstTouchEvenWithoutTouchAsMouse) {
    InputSystem input;
    input.SetTouchAsMouse(false);
    // Puts the mouse somewhere else, so the checks can tell the mouse's position from the
    // finger's.
    input.FeedMouseMove(Vector2{1, 1});
    input.FeedTouch(0, TouchPhase::Began, Vector2{70, 80});
    input.BeginFrame(kFrame);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.MousePosition().x, 1.0f);
    // The pointer reads the primary finger directly, so it works although mouse button 0 was never
    // pressed.
    EXPECT_TRUE(input.PointerDown());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FLOAT_EQ(input.PointerPosition().x, 70.0f);
    input.FeedTouch(0, TouchPhase::Ended, Vector2{75, 80});
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());
}

TEST(InputSystem, MouseAsTouch) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "mouse as touch on" : "mouse as touch off");
        InputSystem input;
        input.SetMouseAsTouch(on);
        const int expectedCount = on ? 1 : 0;
        int pointerDowns = 0;
        int mouseDowns = 0;
        // Counts press edges over the whole gesture; a bool adds 0 or 1. A duplicate press in a
        // later frame would push a total to 2, which checking a single frame could miss.
        auto frame = [&] {
            input.BeginFrame(kFrame);
            pointerDowns += input.PointerDown();
            mouseDowns += input.GetMouseButtonDown(0);
        };

        input.FeedMouseButton(0, true, Vector2{10, 10});
        frame();
        ASSERT_EQ(input.TouchCount(), expectedCount);
        // With the setting off the list is empty, so there is no touch to inspect.
        if (on) {
            EXPECT_EQ(input.GetTouch(0).fingerId, InputSystem::MouseFingerId);
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        }
        frame();
        if (on) {
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
        }
        input.FeedMouseMove(Vector2{25, 10});
        frame();
        if (on) {
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
            EXPECT_FLOAT_EQ(input.GetTouch(0).deltaPosition.x, 15.0f);
        }
        input.FeedMouseButton(0, false, Vector2{25, 10});
        frame();
        ASSERT_EQ(input.TouchCount(), expectedCount);
        if (on) {
            EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
        }
        // Holds with the setting on or off: the release must reach the pointer whether or not a
        // finger stands in for the mouse.
        EXPECT_TRUE(input.PointerUp());
        frame();
        EXPECT_EQ(input.TouchCount(), 0);

        // The mouse's own finger never presses the mouse a second time.
        EXPECT_EQ(pointerDowns, 1);
        EXPECT_EQ(mouseDowns, 1);

        // Moving without a button makes no finger either way.
        input.FeedMouseMove(Vector2{90, 90});
        frame();
        EXPECT_EQ(input.TouchCount(), 0);
    }
}

TEST(InputSystem, QuickClickAsTouchIsSeenOverTwoFrames) {
    InputSystem input;
    input.SetMouseAsTouch(true);
    input.FeedMouseButton(0, true, Vector2{10, 10});
    input.FeedMouseButton(0, false, Vector2{10, 10});
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The button's release and the finger's end come from the same held-back event, so they show
    // in the same frame.
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

// Ids in list order, so one comparison checks the count, the ids and the order of contact.
std::vector<int> FingerIds(const InputSystem& input) {
    std::vector<int> ids;
    for (const Touch& touch : input.Touches()) ids.push_back(touch.fingerId);
    return ids;
}

TEST(InputSystem, CtrlClicksPinExtraFingers) {
    InputSystem input;
    input.SetMouseAsTouch(true);
    // Ctrl goes in before the click because events apply in feed order, and the key must be held
    // when the press is applied.
    input.FeedKey(KeyCode::LeftControl, true);
    input.FeedMouseButton(0, true, Vector2{100, 100});
    input.FeedMouseButton(0, false, Vector2{100, 100});
    input.BeginFrame(kFrame);
    // The release held back by the last frame lands here. It frees the button for the next click
    // but leaves the pin down.
    input.BeginFrame(kFrame);
    input.FeedMouseButton(0, true, Vector2{200, 100});
    input.BeginFrame(kFrame);
    input.FeedMouseButton(0, true, Vector2{250, 100});  // a repeated press pins nothing more
    input.FeedMouseButton(0, false, Vector2{200, 100});
    input.BeginFrame(kFrame);
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ(FingerIds(input), (std::vector<int>{1, 2}));
    for (const Touch& touch : input.Touches()) EXPECT_EQ(touch.phase, TouchPhase::Stationary);
    // Still 200, so the repeated press at 250 did not move the existing pin either.
    EXPECT_FLOAT_EQ(input.GetTouch(1).position.x, 200.0f);

    // With Ctrl still held the plain mouse drag is not possible, but the pins stay through frames.
    for (int i = 0; i < 10; ++i) input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 2);

    input.FeedKey(KeyCode::LeftControl, false);
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 2);
    // One key release ends both pins in the same frame, as Ended rather than Canceled.
    for (const Touch& touch : input.Touches()) EXPECT_EQ(touch.phase, TouchPhase::Ended);
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);

    // Without Ctrl the mouse is finger 0 again.
    input.FeedMouseButton(0, true, Vector2{5, 5});
    input.BeginFrame(kFrame);
    EXPECT_EQ(FingerIds(input), (std::vector<int>{0}));
}

TEST(InputSystem, CtrlNeverEndsTheMouseFingerAndAPinIsSeenBeforeItEnds) {
    InputSystem input;
    input.SetMouseAsTouch(true);
    input.FeedMouseButton(0, true, Vector2{10, 10});
    input.BeginFrame(kFrame);
    // Ctrl tapped during a drag: finger 0 is not a pin, so it stays down until the button lets go.
    input.FeedKey(KeyCode::LeftControl, true);
    input.FeedKey(KeyCode::LeftControl, false);
    // The key's release would undo its press, so it waits for the next frame. Both frames are
    // needed before Ctrl has really been pressed and let go.
    input.BeginFrame(kFrame);
    input.BeginFrame(kFrame);
    ASSERT_EQ(FingerIds(input), (std::vector<int>{0}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    input.FeedMouseButton(0, false, Vector2{10, 10});
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame(kFrame);

    // Ctrl released within the frame the pin was placed in: the pin is down for one frame first.
    input.FeedKey(KeyCode::LeftControl, true);
    input.FeedMouseButton(0, true, Vector2{50, 50});
    input.FeedKey(KeyCode::LeftControl, false);
    input.BeginFrame(kFrame);
    ASSERT_EQ(FingerIds(input), (std::vector<int>{1}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame(kFrame);
    ASSERT_EQ(FingerIds(input), (std::vector<int>{1}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
    // The button was never released after placing the pin. Ending the pin leaves the button's own
    // state alone.
    EXPECT_TRUE(input.GetMouseButton(0));
}

// The setting is off by default, so Ctrl with a click is just an ordinary button press.
TEST(InputSystem, PinningNeedsMouseAsTouch) {
    InputSystem input;
    input.FeedKey(KeyCode::LeftControl, true);
    input.FeedMouseButton(0, true, Vector2{100, 100});
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST(InputSystem, FocusLostReleasesEverything) {
    InputSystem input;
    input.SetMouseAsTouch(true);
    input.FeedMouseButton(0, true, Vector2{10, 10});
    input.FeedMouseButton(2, true, Vector2{10, 10});
    input.FeedKey(KeyCode::LeftShift, true);
    input.FeedTouch(5, TouchPhase::Began, Vector2{300, 300});
    input.BeginFrame(kFrame);
    // Finger 0 from the mouse and the fed finger 5. Both kinds must be covered by the loss of
    // focus.
    ASSERT_EQ(input.TouchCount(), 2);

    input.FeedFocusLost();
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButtonUp(2));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.AnyKey());
    ASSERT_EQ(input.TouchCount(), 2);
    // Canceled, not Ended, so a toy can tell an interrupted touch from a deliberate lift.
    for (const Touch& touch : input.Touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);

    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    // The mouse's later release (it happened while the window was away) is harmless.
    input.FeedMouseButton(0, false, Vector2{10, 10});
    input.FeedTouch(5, TouchPhase::Ended, Vector2{300, 300});
    // Neither event finds anything held, so no second release edge and no new touch may appear.
    input.BeginFrame(kFrame);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputSystem, FocusLostRightAfterAPressStillShowsThePress) {
    InputSystem input;
    input.FeedKey(KeyCode::A, true);
    // This would undo the press of the same frame, so the whole release waits for the next one.
    input.FeedFocusLost();
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.AnyKeyDown());
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.AnyKey());
}

TEST(InputSystem, BadEventsAreLoggedAndDropped) {
    // Declared before the system, so it captures from the first feed and is destroyed after the
    // system.
    ScopedLogCapture log;
    InputSystem input;
    // The count is 8 and valid buttons run from 0 to 7, so this is the first index past the end.
    input.FeedMouseButton(InputSystem::MouseButtonCount, true, Vector2{1, 1});
    input.FeedMouseButton(-1, true, Vector2{1, 1});
    input.FeedTouch(-2, TouchPhase::Began, Vector2{1, 1});
    input.FeedTouch(1, TouchPhase::Began, Vector2{std::nanf(""), 1});
    input.FeedTouch(3, TouchPhase::Ended, Vector2{1, 1});
    input.FeedKey(static_cast<KeyCode>(9999), true);
    // The negative frame time is a bad input too; it is logged, and the queries afterwards still
    // answer normally.
    input.BeginFrame(-1.0f);
    EXPECT_FALSE(input.AnyKey());
    EXPECT_EQ(input.TouchCount(), 0);
    // Asking about an out-of-range button answers false, just as feeding one has no effect.
    EXPECT_FALSE(input.GetMouseButton(InputSystem::MouseButtonCount));
    EXPECT_TRUE(log.Contains("mouse button 8"));
    EXPECT_TRUE(log.Contains("negative finger id -2"));
    EXPECT_TRUE(log.Contains("non-finite"));
    EXPECT_TRUE(log.Contains("touch 3 ended but was not down"));
    EXPECT_TRUE(log.Contains("unknown key code 9999"));
    EXPECT_TRUE(log.Contains("frame time"));

    const Touch missing = input.GetTouch(0);
    EXPECT_EQ(missing.fingerId, -1);
    EXPECT_EQ(missing.phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.Contains("GetTouch(0)"));

    // A move for a finger never seen starts it, so a script that skips "began" still works.
    input.FeedTouch(6, TouchPhase::Moved, Vector2{4, 4});
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(log.Contains("touch 6 moved before it began"));
}

TEST(InputSystem, AccelerationAndOverUiHook) {
    InputSystem input;
    // Without a query installed, nothing counts as being over the UI.
    EXPECT_FALSE(input.IsPointerOverUI());
    // With no reading yet the device is held upright: gravity straight down, never zero.
    EXPECT_EQ(input.Acceleration(), Vector3(0.0f, -1.0f, 0.0f));
    // No system is current here, so this checks that the facade gives the same resting value on
    // its own.
    EXPECT_EQ(Input::Acceleration(), Vector3(0.0f, -1.0f, 0.0f));
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.Acceleration(), Vector3(0.0f, -1.0f, 0.0f));
    input.FeedAcceleration(Vector3{0.0f, -1.0f, 0.25f});
    input.BeginFrame(kFrame);
    EXPECT_FLOAT_EQ(input.Acceleration().y, -1.0f);
    EXPECT_FLOAT_EQ(input.Acceleration().z, 0.25f);

    std::vector<int> asked;
    input.SetOverUiQuery([&](int pointerId) {
        asked.push_back(pointerId);
        return pointerId == 3;
    });
    EXPECT_FALSE(input.IsPointerOverUI());
    EXPECT_TRUE(input.IsPointerOverUI(3));
    // The default argument arrives as -1, and an explicit finger id is passed through unchanged.
    EXPECT_EQ(asked, (std::vector<int>{-1, 3}));
    // The query refers to the local list, which is destroyed before the system, so it is removed
    // while the list still exists. Id 3 answered true above, so the false below shows that the
    // query is gone.
    input.SetOverUiQuery(nullptr);
    EXPECT_FALSE(input.IsPointerOverUI(3));
}

TEST(Input, FacadeForwardsToTheCurrentSystemAndForgetsADestroyedOne) {
    // With no system current, the facade must still give neutral answers: false, zero, an empty
    // list and the placeholder touch.
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::IsPointerOverUI());

    auto system = std::make_unique<InputSystem>();
    // Ownership stays with the unique_ptr; the facade is merely pointed at the system.
    Input::SetCurrent(system.get());
    system->SetOverUiQuery([](int) { return true; });
    system->FeedTouch(2, TouchPhase::Began, Vector2{40, 60});
    system->FeedKey(KeyCode::Return, true);
    system->BeginFrame(kFrame);
    EXPECT_TRUE(Input::PointerDown());
    // Finger 2 is the primary finger, and touch-as-mouse is on by default, so the touch arrives as
    // a mouse press as well.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_FLOAT_EQ(Input::PointerPosition().y, 60.0f);
    EXPECT_TRUE(Input::IsPointerOverUI());

    // Nothing resets the facade by hand; destroying the system must do it. Return and finger 2 are
    // still down at this point, so the negative answers below cannot come from the old state.
    system.reset();
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace tb
