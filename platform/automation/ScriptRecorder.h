#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/ScriptStep.h"
#include "platform/input/InputEvent.h"
#include "platform/math/Vector3.h"

namespace tb {

// Writes a run's input as a script that plays it again: each frame's steps on one line (joined by
// `;`, in the order they came), and `frames n` for the frames in between, so every step acts
// before the same frame as it did. Frames count from 1, the first frame recorded.
//
// Lines are written as each frame's group closes and flushed, so a recording cut short by a crash
// still plays up to it. A write that fails is logged once and the recording stops; nothing throws.
class ScriptRecorder {
public:
    explicit ScriptRecorder(std::unique_ptr<std::ostream> out, std::string name = "recording");
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // Creates or empties the file; null, with the reason in `error`, when it cannot be written.
    static std::unique_ptr<ScriptRecorder> OpenFile(const std::string& path, std::string& error);

    // A `# text` line (one per line of `text`), written before anything pending.
    void Comment(std::string_view text);
    // A step acting before frame `frame`. A frame earlier than one already written counts as the
    // pending one (steps are never moved back in time).
    void Add(int frame, ScriptStep step);
    // An input event as the step that feeds exactly it again. Nothing is written for what replays
    // by itself: a focus loss (the `focus off` step feeds it) and a reading equal to the last one.
    void AddInput(int frame, const InputEvent& event);
    // The reading the device had when recording began, so that an unchanged one is not written.
    void SetStartingTilt(Vector3 acceleration) { lastTilt_ = acceleration; }
    // Writes what is pending and `frames` up to `lastFrame` (the last frame that ran), so the
    // replay runs as long. Later calls and steps are ignored.
    void Finish(int lastFrame);

    bool Ok() const { return ok_; }
    bool Finished() const { return finished_; }

private:
    void WriteGroup();
    void WriteLine(const std::string& line);

    std::unique_ptr<std::ostream> out_;
    std::string name_;
    std::vector<ScriptStep> group_;
    int groupFrame_ = 0;
    // The last frame a written line takes.
    int writtenFrame_ = 0;
    Vector3 lastTilt_{0.0f, -1.0f, 0.0f};
    bool ok_ = true;
    bool finished_ = false;
};

}  // namespace tb
