/*
 * Plays a script against a host, one step after another, by feeding input and calling the host
 * around the game's frames. The frame loop calls BeforeFrame, runs the frame and calls AfterFrame;
 * both lead to Advance, which starts the steps allowed at that moment and moves past finished
 * ones. Start carries out a step and sets the frame count or the deadline that IsFinished later
 * checks. Swipes and shakes get fresh input before each further frame until their time is up. A
 * failed step or a quit ends the script for good, while a script that merely ran out can be
 * continued with Append.
 */
#include "platform/automation/AutomationDriver.h"

#include <exception>
#include <utility>

#include "platform/automation/ScriptError.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ShakeMotion.h"

namespace tb {
namespace {

// Game time is a sum of frame times, so 60 frames of 1/60 s may fall a hair short of 1 s.
constexpr double kTimeTolerance = 1e-6;

// Steps that answer true hold the script until a frame has run, so the game can see their effect.
// The others need no frame of their own; a wait goes by game time instead.
bool TakesFrames(ScriptCommand command) {
    switch (command) {
        case ScriptCommand::Wait:
        case ScriptCommand::Screenshot:
        case ScriptCommand::Dump:
        case ScriptCommand::Quit:
            return false;
        default:
            return true;
    }
}

// The host's own message wins. Without one, a click on "Play" reads: click 'Play' failed.
std::string OrDefault(std::string error, std::string_view what, std::string_view argument) {
    if (!error.empty()) return error;
    return std::string(what) + " '" + std::string(argument) + "' failed";
}

}  // namespace

void IAutomationHost::SetMouseAsTouch(bool on) {
    Input().SetMouseAsTouch(on);
}

// An empty script is done from the start. done_ looks at the member because the parameter has been
// moved from, so script_ must be declared before done_.
AutomationDriver::AutomationDriver(Script script, IAutomationHost& host)
    : script_(std::move(script)), host_(host), done_(script_.steps.empty()) {}

void AutomationDriver::Append(ScriptStep step) {
    // A harness that plays a toy for an hour appends steps all along; once every step has run,
    // the finished ones are dropped rather than kept for the life of the driver.
    if (done_ && !failed_ && !quit_ && index_ >= script_.steps.size()) {
        // index_ points into the steps, so both have to be reset together.
        script_.steps.clear();
        index_ = 0;
    }
    script_.steps.push_back(std::move(step));
    // After a failure or a quit the step is stored but does not run.
    if (!failed_ && !quit_) done_ = false;
}

int AutomationDriver::CurrentLine() const {
    // A failure also sets done_, so it must be tested first or its line would be reported as 0,
    // the value for no current step.
    if (failed_) return failedLine_;
    if (done_ || index_ >= script_.steps.size()) return 0;
    return script_.steps[index_].line;
}

void AutomationDriver::BeforeFrame() {
    if (done_) return;
    if (started_) {
        // started_ is cleared whenever Advance leaves a step, so while it is set index_ is a valid
        // position.
        const ScriptStep& step = script_.steps[index_];
        // The second frame of a tap lets go where it pressed.
        if (step.command == ScriptCommand::Tap && framesLeft_ == 1) {
            // A tap starts with a count of 2 and AfterFrame lowers it to 1. The press is thus seen
            // by the first frame and the release by the second.
            InputSystem& input = host_.Input();
            input.FeedMouseMove(step.position);
            input.FeedMouseButton(0, false, step.position);
        }
        if (IsGesture(step.command)) ContinueGesture(step);
    }
    Advance(Moment::BeforeFrame);
}

bool AutomationDriver::IsGesture(ScriptCommand command) {
    return command == ScriptCommand::Swipe || command == ScriptCommand::Shake;
}

void AutomationDriver::StartGesture(const ScriptStep& step) {
    InputSystem& input = host_.Input();
    gestureStart_ = host_.GameTime();
    gestureLast_ = false;
    if (step.command == ScriptCommand::Swipe) {
        input.FeedTouch(step.fingerId, TouchPhase::Began, step.position);
    } else {
        // The reading before the shake is kept as the base of the motion and is fed again at the
        // end, so the device comes back to rest.
        shakeRest_ = input.Acceleration();
        input.FeedAcceleration(ShakeMotion::Reading(shakeRest_, 0.0));
    }
}

void AutomationDriver::ContinueGesture(const ScriptStep& step) {
    InputSystem& input = host_.Input();
    // Setting the count again before each frame makes the gesture last through the frame that
    // receives its final input, not just up to it.
    framesLeft_ = 1;
    const double elapsed = host_.GameTime() - gestureStart_;
    // With frames of 1/60 s, a swipe of 0.05 s begins in one frame, moves to 1/3, 2/3 and the end
    // in the next three, and lifts in the fifth.
    const bool due = elapsed + kTimeTolerance >= step.seconds;
    if (step.command == ScriptCommand::Shake) {
        input.FeedAcceleration(due ? shakeRest_ : ShakeMotion::Reading(shakeRest_, elapsed));
        gestureLast_ = due;
        return;
    }
    // The finger lifts in a frame of its own after the last move, as a real one does, so that a
    // toy reading moves sees the whole way.
    if (gestureReached_) {
        input.FeedTouch(step.fingerId, TouchPhase::Ended, step.to);
        gestureLast_ = true;
        return;
    }
    // A gesture of zero seconds is due at once, so the division is not reached with a zero
    // divisor.
    const float t = due ? 1.0f : static_cast<float>(elapsed / step.seconds);
    input.FeedTouch(step.fingerId, TouchPhase::Moved, Vector2::Lerp(step.position, step.to, t));
    gestureReached_ = due;
}

void AutomationDriver::AfterFrame() {
    if (done_) return;
    // The frame that just ran is counted before Advance looks, so a one-frame step ends here and a
    // following screenshot can still be taken of the same frame.
    if (started_ && framesLeft_ > 0) --framesLeft_;
    Advance(Moment::AfterFrame);
}

// One call may run several steps, such as a wait that has ended, a dump and a screenshot. It stops
// at a step that belongs to the other moment, is unfinished, or ends the script.
void AutomationDriver::Advance(Moment moment) {
    while (!done_) {
        if (index_ >= script_.steps.size()) {
            done_ = true;
            return;
        }
        if (!started_) {
            // The step stays unstarted and is tried again at the next moment.
            if (!CanStartAt(script_.steps[index_], moment)) return;
            started_ = true;
            // Quit starts successfully yet sets done_, so both results have to be checked.
            if (!Start(script_.steps[index_]) || done_) return;
            // Steps joined to this one act before the same frame; the last of them stands for
            // the group from here on.
            while (index_ + 1 < script_.steps.size() && script_.steps[index_ + 1].sameFrame) {
                // Joined steps start without asking CanStartAt, and each Start sets framesLeft_
                // anew, so the last one decides how long the group lasts.
                ++index_;
                if (!Start(script_.steps[index_]) || done_) return;
            }
        }
        if (!IsFinished(script_.steps[index_])) return;
        ++index_;
        started_ = false;
    }
}

// Input has to arrive before the frame that should react to it, while screenshots and dumps show
// what a frame has produced. Waits, frame counts and quit fit either moment.
bool AutomationDriver::CanStartAt(const ScriptStep& step, Moment moment) const {
    switch (step.command) {
        case ScriptCommand::Screenshot:
        case ScriptCommand::Dump:
            return moment == Moment::AfterFrame;
        case ScriptCommand::Wait:
        case ScriptCommand::Frames:
        case ScriptCommand::Quit:
            return true;
        default:
            return moment == Moment::BeforeFrame;
    }
}

// False means that Fail has already recorded the error and ended the script.
bool AutomationDriver::Start(const ScriptStep& step) {
    // This is the default; Frames and Tap replace it below. A Frames step of 0 finishes at once.
    framesLeft_ = TakesFrames(step.command) ? 1 : 0;
    std::string error;
    // An exception from the host becomes a failure of this step, with its line, rather than
    // leaving through the frame loop.
    try {
        InputSystem& input = host_.Input();
        switch (step.command) {
            case ScriptCommand::Wait:
                // The script itself stopped the game clock: nothing but a later step of its own
                // could start it again, so the wait would never end.
                if (scriptFocusOff_ || scriptPaused_) {
                    Fail(step,
                         "wait: the game is in the background (focus off or pause on), where game "
                         "time stands still; use frames, or bring it back first");
                    return false;
                }
                waitUntil_ = host_.GameTime() + step.seconds;
                return true;
            case ScriptCommand::Frames:
                framesLeft_ = step.frames;
                return true;
            case ScriptCommand::Down:
            case ScriptCommand::Tap:
                // The pointer moves first, so it is already in place when the button goes down.
                input.FeedMouseMove(step.position);
                input.FeedMouseButton(0, true, step.position);
                if (step.command == ScriptCommand::Tap) framesLeft_ = 2;
                return true;
            case ScriptCommand::Move:
                input.FeedMouseMove(step.position);
                return true;
            case ScriptCommand::Up:
                input.FeedMouseMove(step.position);
                input.FeedMouseButton(0, false, step.position);
                return true;
            case ScriptCommand::Touch:
                input.FeedTouch(step.fingerId, step.phase, step.position);
                return true;
            case ScriptCommand::Key:
                input.FeedKey(step.key, step.on);
                return true;
            case ScriptCommand::Tilt:
                input.FeedAcceleration(step.acceleration);
                return true;
            case ScriptCommand::Wheel:
                // For the wheel, position carries the scroll amount rather than a point.
                input.FeedMouseWheel(step.position);
                return true;
            case ScriptCommand::Button:
                input.FeedMouseButton(step.button, step.on, step.position);
                return true;
            case ScriptCommand::Swipe:
            case ScriptCommand::Shake:
                if (scriptFocusOff_ || scriptPaused_) {
                    Fail(step, std::string(step.command == ScriptCommand::Swipe ? "swipe" : "shake") +
                                   ": the game is in the background (focus off or pause on), where "
                                   "game time stands still; bring it back first");
                    return false;
                }
                gestureReached_ = false;
                StartGesture(step);
                return true;
            case ScriptCommand::MouseTouch:
                host_.SetMouseAsTouch(step.on);
                return true;
            case ScriptCommand::Focus:
                host_.SetFocus(step.on);
                // The flag remembers what the script asked for, and later waits and gestures check
                // it. It changes after the host call, so a call that throws leaves it as it was.
                scriptFocusOff_ = !step.on;
                return true;
            case ScriptCommand::Pause:
                host_.SetPause(step.on);
                scriptPaused_ = step.on;
                return true;
            case ScriptCommand::Ads:
                if (host_.SetAds(step.on, error)) return true;
                Fail(step, OrDefault(std::move(error), "ads", step.on ? "on" : "off"));
                return false;
            case ScriptCommand::Click:
                if (host_.Click(step.text, error)) return true;
                Fail(step, OrDefault(std::move(error), "click", step.text));
                return false;
            case ScriptCommand::Launch:
                if (host_.Launch(step.text, error)) return true;
                Fail(step, OrDefault(std::move(error), "launch", step.text));
                return false;
            case ScriptCommand::Screenshot:
                if (host_.Screenshot(step.text, error)) return true;
                Fail(step, OrDefault(std::move(error), "screenshot", step.text));
                return false;
            case ScriptCommand::Dump:
                if (host_.Dump(step.text, error)) return true;
                Fail(step, OrDefault(std::move(error), "dump", step.text));
                return false;
            case ScriptCommand::Tour:
                Fail(step,
                     "tour: the toys' tour blocks were not filled in (the game does that when it "
                     "loads a script)");
                return false;
            case ScriptCommand::Quit:
                // Both flags are set before the call, so the driver already counts as finished if
                // the host asks it from within Quit.
                quit_ = true;
                done_ = true;
                host_.Quit();
                return true;
        }
    } catch (const std::exception& exception) {
        Fail(step, std::string("the host threw: ") + exception.what());
        return false;
    } catch (...) {
        Fail(step, "the host threw an unknown exception");
        return false;
    }
    return true;
}

bool AutomationDriver::IsFinished(const ScriptStep& step) const {
    return IsFinishedWith(step, framesLeft_, waitUntil_);
}

// The count and deadline are parameters so that ReadsScreenAfterFrame can ask the same question
// about its copies.
bool AutomationDriver::IsFinishedWith(const ScriptStep& step, int framesLeft, double waitUntil) const {
    if (step.command == ScriptCommand::Wait) return host_.GameTime() + kTimeTolerance >= waitUntil;
    // Time alone does not finish a gesture: the final input must have been fed and its frame must
    // have run.
    if (IsGesture(step.command)) return gestureLast_ && framesLeft <= 0;
    return framesLeft <= 0;
}

// Tells, between BeforeFrame and AfterFrame, whether this frame's picture is needed: a screenshot
// is about to be taken, or the script ends here. Its rules must stay in step with AfterFrame,
// Advance and Start.
bool AutomationDriver::ReadsScreenAfterFrame() const {
    // Done by now means done in this frame's BeforeFrame (a failed step, quit): the last frame.
    if (done_) return true;
    // AfterFrame played through on copies: only steps that start there can run before the next
    // frame, and each either finishes at once or holds the script.
    std::size_t index = index_;
    bool started = started_;
    int framesLeft = framesLeft_;
    double waitUntil = waitUntil_;
    // With a tap in its second frame and a screenshot next, the count drops from 1 to 0, the tap
    // is finished and the screenshot is found.
    if (started && framesLeft > 0) --framesLeft;
    for (; index < script_.steps.size(); ++index, started = false) {
        const ScriptStep& step = script_.steps[index];
        if (!started) {
            // An input step waits for the next BeforeFrame, so the script goes on beyond this
            // frame.
            if (!CanStartAt(step, Moment::AfterFrame)) return false;
            switch (step.command) {
                case ScriptCommand::Screenshot:
                case ScriptCommand::Quit:
                    return true;
                case ScriptCommand::Wait:
                    // A wait in the background fails at its start, which ends the script.
                    if (scriptFocusOff_ || scriptPaused_) return true;
                    waitUntil = host_.GameTime() + step.seconds;
                    break;
                case ScriptCommand::Frames:
                    framesLeft = step.frames;
                    break;
                default:
                    // Only a dump gets here; it finishes at once and does not itself need the
                    // picture.
                    framesLeft = 0;
                    break;
            }
        }
        // An unfinished step holds back all that follow, so no screenshot can start after this
        // frame.
        if (!IsFinishedWith(step, framesLeft, waitUntil)) return false;
    }
    return true;
}

// Nothing clears failed_ again, so the first error stays and later calls to BeforeFrame and
// AfterFrame return at once.
void AutomationDriver::Fail(const ScriptStep& step, const std::string& message) {
    failed_ = true;
    done_ = true;
    failedLine_ = step.line;
    // A step that names its own file is reported under that name, any other under the script's.
    error_ = ScriptError{step.file.empty() ? script_.fileName : step.file, step.line, message}.ToString();
}

}  // namespace tb
