#pragma once

#include <cstddef>
#include <string>

#include "platform/automation/IAutomationHost.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptStep.h"

namespace tb {

// Runs a script against the engine, one step after another, in step with the frames.
//
// The engine calls BeforeFrame() at the start of every frame, before InputSystem::BeginFrame, and
// AfterFrame() once the frame has been presented. Steps and the frames they take:
//   down, move, up, touch, key, tilt,     feed input in BeforeFrame; one frame (down and up move the
//   wheel, button                         mouse first, then press or release button 0)
//   tap                                   down in its first frame, up in its second; two frames
//   swipe                                 a finger: Began at the start point, then Moved before
//                                         every frame along the line by the game time gone, until
//                                         it reaches the end point when its seconds are up; it is
//                                         lifted there (Ended) before the next frame
//   shake                                 the acceleration read before it, shaken (ShakeMotion)
//                                         before every frame until its seconds are up, then that
//                                         reading again before one last frame
//   click, launch, focus, pause, ads,     act in BeforeFrame; one frame
//   mousetouch
//   a ';' group                           its steps act in order in BeforeFrame; one frame in all
//   frames n                              n frames (none for 0)
//   wait s                                until GameTime() >= its start + s, checked when it starts
//                                         and after each frame; no frame when already due
//   screenshot, dump                      in AfterFrame, so they see the frame just drawn; no frame
//                                         of their own
//   quit                                  calls Quit() as soon as it is reached; nothing runs after
// A step that needs BeforeFrame and is reached in AfterFrame starts at the next BeforeFrame, so a
// frame-taking step always starts with a fresh frame. The host's focus loss lets go of every
// finger, button and key, as the window's does. `focus off` and `pause on` send the game to the background,
// where game time stands still: a `wait`, `swipe` or `shake` there fails at once instead of running for ever.
//
// A host call that fails stops the script: Failed() is then true and Error() reads
// "file:line: <what the host said>". The driver does not log it: whoever runs the script reports
// it (the executable on stderr, since the log may be switched off by then; test harnesses in
// their failure messages), so it is said once.
class AutomationDriver {
public:
    AutomationDriver(Script script, IAutomationHost& host);
    AutomationDriver(const AutomationDriver&) = delete;
    AutomationDriver& operator=(const AutomationDriver&) = delete;

    void BeforeFrame();
    void AfterFrame();

    // Adds a step after the last one, for harnesses that drive a scene from code; a finished driver
    // (but not a failed one) picks up again, holding only the steps still to run.
    void Append(ScriptStep step);

    // True once nothing is left to do: every step ran, `quit` ran, or a step failed.
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    // Asked during a frame, after BeforeFrame: whether a screenshot step will read this frame in
    // AfterFrame, or the script ends with it (and with it a scripted run, whose exit screenshot
    // reads its last frame). Changes nothing.
    bool ReadsScreenAfterFrame() const;
    // The line of the step now running or failed; 0 when none is.
    int CurrentLine() const;
    const Script& GetScript() const { return script_; }

private:
    enum class Moment { BeforeFrame, AfterFrame };

    void Advance(Moment moment);
    bool CanStartAt(const ScriptStep& step, Moment moment) const;
    // Acts on the step's start; false when the host reported a failure.
    bool Start(const ScriptStep& step);
    bool IsFinished(const ScriptStep& step) const;
    bool IsFinishedWith(const ScriptStep& step, int framesLeft, double waitUntil) const;
    void Fail(const ScriptStep& step, const std::string& message);
    // Swipes and shakes feed a sample before every frame until their time is up.
    static bool IsGesture(ScriptCommand command);
    void StartGesture(const ScriptStep& step);
    void ContinueGesture(const ScriptStep& step);

    Script script_;
    IAutomationHost& host_;
    std::size_t index_ = 0;
    bool started_ = false;
    int framesLeft_ = 0;
    double waitUntil_ = 0.0;
    bool done_ = false;
    bool quit_ = false;
    bool failed_ = false;
    bool scriptFocusOff_ = false;
    bool scriptPaused_ = false;
    int failedLine_ = 0;
    std::string error_;
    double gestureStart_ = 0.0;
    bool gestureReached_ = false;  // a swipe's finger is at its end point and lifts next
    bool gestureLast_ = false;     // the gesture fed its last sample
    Vector3 shakeRest_{};
};

}  // namespace tb
