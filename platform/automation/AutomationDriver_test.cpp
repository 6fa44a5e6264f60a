/*
 * Runs parsed scripts through an AutomationDriver against a fake engine and compares, frame by
 * frame, what came of them. FakeHost records host calls and the input edges of a real InputSystem
 * as short notes, and its Frame() joins the notes of one frame into one string, so an expected
 * result reads as a list with one entry per frame. Parse() turns the script text into steps, and
 * Run() repeats Frame() until the driver is done. The order inside Frame() matters to the results:
 * BeforeFrame, the input's own frame, the clock, the notes on input, then AfterFrame.
 */
#include "platform/automation/AutomationDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/automation/ScriptParser.h"
#include "platform/input/InputSystem.h"

namespace tb {
namespace {

// A stand-in engine: runs frames in the engine's order and writes down, frame by frame, what the
// driver made happen.
class FakeHost : public IAutomationHost {
public:
    // The real input system and not a fake: the driver feeds it, and the presses, releases and
    // touch phases that the notes show are worked out by it.
    InputSystem input;
    double gameTime = 0.0;
    // Scales only what is added to gameTime; the input system is still given the plain frameTime.
    double timeScale = 1.0;
    float frameTime = 0.1f;
    // Counts from 1 in the notes, because Frame() raises it before AfterFrame: a screenshot after
    // the first frame notes "of frame 1".
    int presentedFrames = 0;
    bool quit = false;
    // The one path for which Click fails, with a message that the driver is expected to pass on
    // word for word.
    std::string failClick;
    bool throwOnLaunch = false;
    // Makes Screenshot fail without touching its error string, so the driver has to find the words
    // itself.
    bool failScreenshot = false;
    // Filled when set: what the driver said mid-frame about reading that frame's screen.
    std::vector<bool>* screenPredictions = nullptr;

    InputSystem& Input() override { return input; }
    double GameTime() const override { return gameTime; }
    bool Click(std::string_view path, std::string& error) override {
        if (path == failClick) {
            error = "no UI button at '" + std::string(path) + "'";
            return false;
        }
        Note("click(" + std::string(path) + ")");
        return true;
    }
    bool Launch(std::string_view toyScene, std::string&) override {
        if (throwOnLaunch) throw std::runtime_error("scene table is empty");
        Note("launch(" + std::string(toyScene) + ")");
        return true;
    }
    bool Screenshot(std::string_view file, std::string&) override {
        if (failScreenshot) return false;
        Note("shot(" + std::string(file) + " of frame " + std::to_string(presentedFrames) + ")");
        return true;
    }
    bool Dump(std::string_view file, std::string&) override {
        Note("dump(" + std::string(file) + ")");
        return true;
    }
    // Drops all held input, as the interface asks of a focus loss. The release becomes an edge
    // only in the BeginFrame that follows, so "focus(off)" is noted before "up".
    void SetFocus(bool on) override {
        if (!on) input.FeedFocusLost();
        Note(on ? "focus(on)" : "focus(off)");
    }
    void SetPause(bool on) override { Note(on ? "pause(on)" : "pause(off)"); }
    bool SetAds(bool on, std::string&) override {
        Note(on ? "ads(on)" : "ads(off)");
        return true;
    }
    void Quit() override {
        quit = true;
        Note("quit");
    }

    // One frame; returns what happened in it, host calls and input edges in order.
    std::string Frame(AutomationDriver& driver) {
        // Notes belong to one frame only; without this each entry would repeat all the earlier
        // ones.
        notes_.clear();
        // Comes before BeginFrame so that what the driver feeds turns into edges in this same
        // frame: a `down` shows as "down" in the frame it starts in.
        driver.BeforeFrame();
        input.BeginFrame(frameTime);
        // The clock moves between the driver's two calls, so AfterFrame already sees this frame's
        // time. With 0.1 s frames a `wait 0.5` started at 0 is over in the AfterFrame of the fifth
        // frame.
        gameTime += frameTime * timeScale;
        if (input.GetMouseButtonDown(0)) Note("down");
        if (input.GetMouseButtonUp(0)) Note("up");
        const Vector3 mouse = input.MousePosition();
        // Only a change of position is noted. A press at the spot where the mouse already is gives
        // "down" with no "at", and so does a first press at 0,0, where lastMouse_ starts.
        if (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y) {
            Note("at(" + std::to_string(static_cast<int>(mouse.x)) + "," +
                 std::to_string(static_cast<int>(mouse.y)) + ")");
            lastMouse_ = mouse;
        }
        for (const Touch& touch : input.Touches()) {
            // A finger that rests adds no note. The number in brackets is the phase's value: in
            // the expected strings 0 is Began, 1 Moved and 3 Ended.
            if (touch.phase != TouchPhase::Stationary) {
                Note("touch" + std::to_string(touch.fingerId) + "(" +
                     std::to_string(static_cast<int>(touch.phase)) + ")");
            }
        }
        if (input.GetKeyDown(KeyCode::Space)) Note("space-down");
        // Asked after BeforeFrame and before AfterFrame, the only stretch for which the driver
        // promises an answer.
        if (screenPredictions) screenPredictions->push_back(driver.ReadsScreenAfterFrame());
        // Compared with the reading of the frame before, so a tilt that is held is noted once. The
        // first frame compares with the rest reading.
        if (!(input.Acceleration() == lastAcceleration_)) Note("tilt");
        lastAcceleration_ = input.Acceleration();
        // Raised before AfterFrame, so a screenshot taken there carries the number of the frame
        // just finished.
        ++presentedFrames;
        driver.AfterFrame();
        std::string joined;
        for (const std::string& note : notes_) joined += (joined.empty() ? "" : " ") + note;
        return joined;
    }

    // Runs frames until the driver is done (or a limit), returning one entry per frame.
    std::vector<std::string> Run(AutomationDriver& driver, int limit = 100) {
        // The limit ends a script that would never finish; the test then fails on its result and
        // does not hang.
        std::vector<std::string> frames;
        while (!driver.Done() && static_cast<int>(frames.size()) < limit) frames.push_back(Frame(driver));
        return frames;
    }

private:
    void Note(std::string note) { notes_.push_back(std::move(note)); }

    std::vector<std::string> notes_;
    Vector3 lastMouse_{};
    Vector3 lastAcceleration_ = InputSystem::RestAcceleration;
};

// Messages about steps name "tour.script", which the tests on errors rely on. A parse error is
// reported with EXPECT because the ASSERT macros cannot be used in a function that returns a
// value; the test then goes on with whatever steps did parse.
Script Parse(const char* text) {
    const ScriptParseResult result = ParseScript(text, "tour.script");
    EXPECT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors[0].ToString());
    return result.ToScript();
}

using Frames = std::vector<std::string>;

// Each row gives a script and one string per frame it should take. "tap 10 20" and "move 30 40"
// make three entries: two for the tap, one for the move. An empty string is a frame in which
// nothing was noted, while an empty list means that no frame ran at all.
TEST(AutomationDriver, FramesEachStepTakes) {
    const struct {
        const char* script;
        Frames frames;
    } cases[] = {
        {"tap 10 20\nmove 30 40", {"down at(10,20)", "up", "at(30,40)"}},
        {"down 5 6\nup 7 8", {"down at(5,6)", "up at(7,8)"}},
        {"frames 3\ntap 1 1", {"", "", "", "down at(1,1)", "up"}},
        {"frames 0\nwait 0\ntap 1 1", {"down at(1,1)", "up"}},
        {"touch 4 began 9 9\ntouch 4 ended 9 9", {"down at(9,9) touch4(0)", "up touch4(3)"}},
        {"click Canvas/StartView/ButtonPlay\nlaunch Game_63",
         {"click(Canvas/StartView/ButtonPlay)", "launch(Game_63)"}},
        {"pause on\npause off\nfocus on", {"pause(on)", "pause(off)", "focus(on)"}},
        {"key space down\ntilt 0.5 -0.8 0\naccel 0 -1 0", {"space-down", "tilt", "tilt"}},
        {"wheel 0 -2", {""}},
        // Steps joined by ';' act before one frame, in their order.
        {"touch 0 began 1 1; touch 1 began 9 9; key space down\nframes 1",
         {"down at(1,1) touch0(0) touch1(0) space-down", ""}},
        {"down 2 2; click A/B\nup 2 2; tilt 1 0 0", {"click(A/B) down at(2,2)", "up tilt"}},
        {"button 0 down 4 5\nbutton 1 down 4 5\nbutton 0 up 6 7", {"down at(4,5)", "", "up at(6,7)"}},
        // The mouse as finger 0, as a window has it.
        {"mousetouch on; down 3 3\nup 3 3", {"down at(3,3) touch0(0)", "up touch0(3)"}},
        // Screenshots and dumps run after the frame that was just drawn, taking no frame of their own.
        {"tap 5 5\nscreenshot a.png\ndump tree.json\nmove 1 1",
         {"down at(5,5)", "up shot(a.png of frame 2) dump(tree.json)", "at(1,1)"}},
        {"screenshot first.png\ntap 2 2", {"shot(first.png of frame 1)", "down at(2,2)", "up"}},
        {"frames 1\nscreenshot b.png", {"shot(b.png of frame 1)"}},
        {"move 3 3\nquit\ntap 1 1", {"at(3,3) quit"}},  // reached after the frame, so it quits there
        {"quit\ntap 1 1", {"quit"}},
        {"", {}},
    };
    for (const auto& testCase : cases) {
        // A new host for each row, since the mouse position, held buttons and frame count would
        // otherwise leak into the next one.
        FakeHost host;
        AutomationDriver driver(Parse(testCase.script), host);
        EXPECT_EQ(host.Run(driver), testCase.frames) << testCase.script;
        EXPECT_TRUE(driver.Done());
        EXPECT_FALSE(driver.Failed()) << driver.Error();
        // Nothing more happens once done.
        EXPECT_EQ(host.Frame(driver), "") << testCase.script;
    }
}

// Finger 0 of a swipe, frame by frame: where it is and in which phase.
std::vector<std::string> FingerTrack(FakeHost& host, AutomationDriver& driver) {
    // Lists every touch of a frame as "finger:phase@x,y ", with resting ones included, unlike the
    // notes of Frame(). "0:1@100,20 " is finger 0, Moved, at 100,20.
    std::vector<std::string> track;
    while (!driver.Done() && track.size() < 100) {
        host.Frame(driver);
        std::string frame;
        for (const Touch& touch : host.input.Touches()) {
            // Rounded and not cut off, because a point worked out along the line may land a hair
            // below a whole number.
            frame += std::to_string(touch.fingerId) + ":" + std::to_string(static_cast<int>(touch.phase)) +
                     "@" + std::to_string(static_cast<int>(std::lround(touch.position.x))) + "," +
                     std::to_string(static_cast<int>(std::lround(touch.position.y))) + " ";
        }
        track.push_back(frame);
    }
    return track;
}

// The first swipe covers 300 by 30 points in 0.3 s. A third of the time has gone after one 0.1 s
// frame, which puts the finger at 100,20, then at 200,30 and 300,40. With the frame for Began and
// the one for Ended that makes five frames. The second swipe carries the optional id, so it runs
// as finger 2.
TEST(AutomationDriver, SwipeMovesAFingerAlongTheLineByGameTimeThenLiftsIt) {
    FakeHost host;  // 0.1 s frames
    AutomationDriver driver(Parse("swipe 0 10 300 40 0.3\nswipe 5 5 5 50 0.05 2"), host);
    // Began, Moved at 0.1, 0.2 and 0.3 s (the end point, when its time is up), then Ended there.
    EXPECT_EQ(
        FingerTrack(host, driver),
        (std::vector<std::string>{"0:0@0,10 ", "0:1@100,20 ", "0:1@200,30 ", "0:1@300,40 ", "0:3@300,40 ",
                                  // a swipe shorter than a frame still moves once
                                  "2:0@5,5 ", "2:1@5,50 ", "2:3@5,50 "}));
    EXPECT_FALSE(driver.Failed()) << driver.Error();

    FakeHost slow;
    // At half speed a 0.1 s frame adds only 0.05 s of game time, so a swipe of 0.1 s is halfway,
    // at x = 50, after one frame. Had it used real time, it would have reached 100 there.
    slow.timeScale = 0.5;
    AutomationDriver slowDriver(Parse("swipe 0 0 100 0 0.1"), slow);
    EXPECT_EQ(FingerTrack(slow, slowDriver),
              (std::vector<std::string>{"0:0@0,0 ", "0:1@50,0 ", "0:1@100,0 ", "0:3@100,0 "}));
}

// At 0.05 s a frame, 0.3 s make six shaken frames, and a seventh puts the old reading back. With
// the frame for `tilt` before and the one for `frames 1` after, the run has nine readings: 0 is
// the tilt, 1 to 6 the shake, 7 and 8 the rest.
TEST(AutomationDriver, ShakeShakesFromTheLastReadingAndPutsItBack) {
    FakeHost host;
    host.frameTime = 0.05f;
    AutomationDriver driver(Parse("tilt 0.25 -0.9 0.1\nshake 0.3\nframes 1"), host);
    std::vector<Vector3> readings;
    while (!driver.Done()) {
        host.Frame(driver);
        readings.push_back(host.input.Acceleration());
    }
    const Vector3 rest{0.25f, -0.9f, 0.1f};
    // ASSERT, because the checks below index up to readings[8].
    ASSERT_EQ(readings.size(), 1u + 7u + 1u);
    for (std::size_t i = 1; i <= 6; ++i) {
        // The resting reading has a magnitude of about 0.94, so only a real swing can get to 4.5.
        EXPECT_GE(readings[i].Magnitude(), 4.5f) << "every frame of a shake reads as one, frame " << i;
        EXPECT_FLOAT_EQ(readings[i].y, rest.y);
        // Back and forth, one way per half cycle (0.05 s).
        EXPECT_EQ(readings[i].x > rest.x, i % 2 == 1) << i;
    }
    // Compared exactly: the reading must come back as it was, not merely close to it.
    EXPECT_EQ(readings[7], rest);
    EXPECT_EQ(readings[8], rest);
}

// Calls the driver and the input by hand, without Frame(). The host's game time stays at 0
// throughout, which shows that a tap counts frames and not seconds.
TEST(AutomationDriver, TapPressesAndReleasesOnConsecutiveFrames) {
    FakeHost host;
    AutomationDriver driver(Parse("tap 100 200"), host);
    driver.BeforeFrame();
    host.input.BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(host.input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(host.input.MousePosition().x, 100.0f);
    driver.AfterFrame();
    // The tap is not over after the press; its release still needs a frame of its own.
    EXPECT_FALSE(driver.Done());
    driver.BeforeFrame();
    host.input.BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(host.input.GetMouseButtonUp(0));
    EXPECT_TRUE(host.input.PointerUp());
    driver.AfterFrame();
    EXPECT_TRUE(driver.Done());
}

TEST(AutomationDriver, WaitCountsGameTime) {
    const struct {
        const char* script;
        double timeScale;
        std::size_t framesBeforeTap;
    } cases[] = {
        {"wait 0.5\ntap 1 1", 1.0, 5},
        {"wait 0.5\ntap 1 1", 0.5, 10},
        {"wait 0.25\ntap 1 1", 1.0, 3},  // waits until the time is reached, never less
        {"wait 0\ntap 1 1", 1.0, 0},
    };
    for (const auto& testCase : cases) {
        FakeHost host;
        host.timeScale = testCase.timeScale;
        AutomationDriver driver(Parse(testCase.script), host);
        const Frames frames = host.Run(driver);
        // The 2 stands for the tap's own frames, press and release. ASSERT, since the next line
        // indexes into the list.
        ASSERT_EQ(frames.size(), testCase.framesBeforeTap + 2)
            << testCase.script << " x" << testCase.timeScale;
        EXPECT_EQ(frames[testCase.framesBeforeTap], "down at(1,1)") << testCase.script;
    }

    // One second at 60 frames a second is sixty frames, not sixty-one.
    FakeHost host;
    // Sixty of these floats add up to just over 1, so the wait is due after the sixtieth. `quit`
    // is then reached in that frame's AfterFrame and adds no frame.
    host.frameTime = 1.0f / 60.0f;
    AutomationDriver driver(Parse("wait 1\nquit"), host);
    EXPECT_EQ(host.Run(driver).size(), 60u);
}

// Two switches of one frame each and a tap of two make four entries; the tap does not share the
// frame of the switch before it.
TEST(AutomationDriver, AdsTakesItsOwnFrameLikeTheOtherSwitches) {
    FakeHost host;
    AutomationDriver driver(Parse("ads off\ntap 3 3\nads on"), host);
    EXPECT_EQ(host.Run(driver), (Frames{"ads(off)", "down at(3,3)", "up", "ads(on)"}));
}

// No `up` is scripted: the release in the second frame comes from the focus loss alone.
TEST(AutomationDriver, FocusOffReleasesWhatIsHeld) {
    FakeHost host;
    AutomationDriver driver(Parse("down 4 4\nfocus off\nframes 1"), host);
    EXPECT_EQ(host.Run(driver), (Frames{"down at(4,4)", "focus(off) up", ""}));
    EXPECT_FALSE(host.input.GetMouseButton(0));
}

// Game time stands still in the background: a wait the script put there would never end.
TEST(AutomationDriver, AWaitWhileTheScriptHoldsTheGameInTheBackgroundFailsInsteadOfHanging) {
    for (const char* away : {"focus off", "pause on"}) {
        // The three steps that run by game time, each tried against both ways of leaving the
        // foreground.
        for (const char* timed : {"wait 1", "swipe 1 1 5 5 0.5", "shake 1"}) {
            FakeHost host;
            AutomationDriver driver(Parse((std::string(away) + "\nframes 2\n" + timed + "\n").c_str()), host);
            host.Run(driver);
            EXPECT_TRUE(driver.Failed()) << away << ", " << timed;
            EXPECT_EQ(driver.CurrentLine(), 3);
            // Looks for one word only, so the rest of the message can be reworded without breaking
            // the test.
            EXPECT_NE(driver.Error().find("background"), std::string::npos) << driver.Error();
        }
    }
    FakeHost host;
    host.frameTime = 1.0f / 60.0f;
    // Focus and pause are each taken away and given back before the wait, so both have to be
    // cleared for it to run.
    AutomationDriver driver(Parse("focus off\nframes 2\nfocus on\npause on\npause off\nwait 0.1\nquit"),
                            host);
    host.Run(driver);
    EXPECT_FALSE(driver.Failed()) << "back in front, waits work again: " << driver.Error();
}

TEST(AutomationDriver, AFailedHostCallStopsTheScriptWithItsLine) {
    FakeHost host;
    host.failClick = "Canvas/Nope";
    AutomationDriver driver(Parse("# menu\ntap 1 1\nclick Canvas/Nope\ntap 2 2\n"), host);
    const Frames frames = host.Run(driver);
    EXPECT_EQ(frames, (Frames{"down at(1,1)", "up", ""}));
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(driver.Failed());
    EXPECT_EQ(driver.Error(), "tour.script:3: no UI button at 'Canvas/Nope'");
    EXPECT_EQ(driver.CurrentLine(), 3);
    // A failed driver does nothing more, even when the engine keeps calling it.
    EXPECT_EQ(host.Frame(driver), "");
}

// When the host leaves the error empty, the driver builds a message from the command and its
// argument. An exception is caught and its text becomes the message, so it does not get out of the
// frame loop.
TEST(AutomationDriver, HostFailuresWithoutWordsAndThrowsAreReportedToo) {
    {
        FakeHost host;
        host.failScreenshot = true;
        AutomationDriver driver(Parse("frames 2\nscreenshot out/a.png"), host);
        host.Run(driver);
        EXPECT_EQ(driver.Error(), "tour.script:2: screenshot 'out/a.png' failed");
    }
    {
        FakeHost host;
        host.throwOnLaunch = true;
        AutomationDriver driver(Parse("launch Game_63"), host);
        host.Run(driver);
        EXPECT_TRUE(driver.Failed());
        EXPECT_EQ(driver.Error(), "tour.script:1: the host threw: scene table is empty");
    }
}

// A toy's tour block is spliced into the tour: its failures point into the block, not the tour.
TEST(AutomationDriver, AStepFromAToysTourBlockIsReportedWhereTheBlockSaysIt) {
    FakeHost host;
    host.failClick = "ToyCanvas/Gone";
    Script script = Parse("launch Game_63\nclick ToyCanvas/Gone\n");
    // A step may carry a file and line of its own. They take the place of the script's file name
    // in the message, while the steps around it keep theirs.
    script.steps[1].file = "Game_63 tour block";
    script.steps[1].line = 4;
    AutomationDriver driver(std::move(script), host);
    host.Run(driver);
    EXPECT_EQ(driver.Error(), "Game_63 tour block:4: no UI button at 'ToyCanvas/Gone'");
}

// `tour` parses as a command, but the driver has no way to run it and fails on reaching it. The
// `quit` behind it must not run, or the script would look as if it had passed.
TEST(AutomationDriver, ATourNotFilledInFailsRatherThanPassingOverTheToys) {
    FakeHost host;
    AutomationDriver driver(Parse("frames 1\ntour\nquit"), host);
    host.Run(driver);
    EXPECT_TRUE(driver.Failed());
    EXPECT_FALSE(host.quit);
    EXPECT_EQ(driver.CurrentLine(), 2);
    EXPECT_NE(driver.Error().find("not filled in"), std::string::npos) << driver.Error();
}

TEST(AutomationDriver, CurrentLineFollowsTheRunningStep) {
    FakeHost host;
    AutomationDriver driver(Parse("\n\nframes 2\n# gap\ntap 1 1\n"), host);
    EXPECT_EQ(driver.CurrentLine(), 3);
    host.Frame(driver);
    EXPECT_EQ(driver.CurrentLine(), 3);
    host.Frame(driver);
    // `frames 2` ended in the AfterFrame just gone, so the driver already points to the tap,
    // although that starts only with the next frame.
    EXPECT_EQ(driver.CurrentLine(), 5);
    host.Run(driver);
    EXPECT_EQ(driver.CurrentLine(), 0);
}

TEST(AutomationDriver, StepsAppendedFromCodeRunAfterTheScript) {
    FakeHost host;
    AutomationDriver driver(Script{"harness", {}}, host);
    // With no steps there is nothing to wait for, so it is done without a single frame.
    EXPECT_TRUE(driver.Done());
    ScriptStep tap;
    tap.command = ScriptCommand::Tap;
    tap.position = Vector2{8, 9};
    driver.Append(tap);
    EXPECT_FALSE(driver.Done());
    EXPECT_EQ(host.Run(driver), (Frames{"down at(8,9)", "up"}));
    // A long run from code holds only what is still to run.
    for (int i = 0; i < 50; ++i) {
        driver.Append(tap);
        host.Run(driver);
    }
    // 51 taps have been added by now. Appending drops those that already ran, so only the last
    // remains: it has run as well, but nothing has been appended since.
    EXPECT_EQ(driver.GetScript().steps.size(), 1u);

    // After quit nothing is picked up again.
    ScriptStep quit;
    quit.command = ScriptCommand::Quit;
    driver.Append(quit);
    host.Run(driver);
    EXPECT_TRUE(host.quit);
    // Unlike a driver that merely ran out of steps, one that has quit stays done when a step is
    // added.
    driver.Append(tap);
    EXPECT_TRUE(driver.Done());
}

// For "screenshot first.png, frames 2, screenshot a.png" the answers must be yes, no, yes: the
// first frame is drawn for the first picture, and the third is both the second picture and the
// last frame. The other scripts end or take pictures after waits, gestures, groups, failures and
// `quit`.
TEST(AutomationDriver, SaysMidFrameExactlyWhichFramesAScreenshotOrTheScriptsEndWillRead) {
    // A headless run draws the screen only on the frames this names, so it must never miss one
    // (a picture of an undrawn frame) and should name no others.
    const char* scripts[] = {
        "screenshot first.png\nframes 2\nscreenshot a.png",
        "wait 0.3\nscreenshot a.png\nscreenshot b.png\nwait 0.25\nscreenshot c.png\ntap 1 1",
        "tap 4 4\nscreenshot a.png\nframes 0\ndump d.json\nscreenshot b.png\nframes 3",
        "down 1 1\nmove 2 2; move 3 3\nscreenshot a.png\nup 2 2\nwait 0\nscreenshot b.png",
        "swipe 0 10 30 40 0.35\nscreenshot a.png\nshake 0.2\nscreenshot b.png",
        "frames 2\nfocus off\nframes 2\nscreenshot a.png\nfocus on\nwait 0.2",
        "wait 0.2\nquit\nscreenshot never.png",
        "frames 3\npause on\nwait 1",
        "click Missing\nscreenshot never.png",
    };
    for (const char* text : scripts) {
        FakeHost host;
        host.failClick = "Missing";
        std::vector<bool> predicted;
        // Frame() adds one answer per frame from here on.
        host.screenPredictions = &predicted;
        AutomationDriver driver(Parse(text), host);
        const Frames frames = host.Run(driver);
        // Both lists are read with the same index below, so they must be equally long.
        ASSERT_EQ(predicted.size(), frames.size()) << text;
        for (size_t i = 0; i < frames.size(); ++i) {
            // What really happened, taken from the notes: a frame was read if a screenshot was
            // taken in it or if it was the last one, also when a failure or `quit` made it the
            // last.
            const bool read = frames[i].find("shot(") != std::string::npos || i + 1 == frames.size();
            EXPECT_EQ(predicted[i], read) << text << "\nframe " << i << ": " << frames[i];
        }
    }
}

}  // namespace
}  // namespace tb
