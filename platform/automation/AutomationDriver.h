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
//   down, move, up, touch, key, accel     feed input in BeforeFrame; one frame (down and up move the
//                                         mouse first, then press or release button 0)
//   tap                                   down in its first frame, up in its second; two frames
//   click, launch, focus, pause, ads      act in BeforeFrame; one frame
//   frames n                              n frames (none for 0)
//   wait s                                until GameTime() >= its start + s, checked when it starts
//                                         and after each frame; no frame when already due
//   screenshot, dump                      in AfterFrame, so they see the frame just drawn; no frame
//                                         of their own
//   quit                                  calls Quit() as soon as it is reached; nothing runs after
// A step that needs BeforeFrame and is reached in AfterFrame starts at the next BeforeFrame, so a
// frame-taking step always starts with a fresh frame. `focus off` also feeds the input a focus loss,
// as the real window's does. `focus off` and `pause on` send the game to the background, where
// game time stands still: a `wait` there fails at once instead of waiting for ever.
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
    void Fail(const ScriptStep& step, const std::string& message);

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
};

}  // namespace tb
