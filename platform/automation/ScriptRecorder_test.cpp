/*
 * Feeds a recorder hand-made events with frame numbers and compares the whole script text that
 * comes out. The helper class gives the recorder a string stream and keeps a way to read it back,
 * so no file is needed; only the failure to open one goes through a path.
 */
#include "platform/automation/ScriptRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tb {
namespace {

class Recording {
public:
    Recording() {
        // The recorder takes ownership of the stream, so the plain pointer is taken before the
        // move. It stays valid only while `recorder` holds that object.
        auto out = std::make_unique<std::ostringstream>();
        text_ = out.get();
        recorder = std::make_unique<ScriptRecorder>(std::move(out));
    }
    std::string Text() const { return text_->str(); }

    std::unique_ptr<ScriptRecorder> recorder;

private:
    std::ostringstream* text_;
};

TEST(ScriptRecorder, GroupsEachFrameOnALineAndCountsTheFramesBetween) {
    Recording rec;
    ScriptRecorder& r = *rec.recorder;
    r.Comment("replay with --seed 3\n\nsecond line");
    r.AddInput(1, MouseMoveEvent{{10, 20}});
    r.AddInput(1, MouseButtonEvent{0, true, {10, 20}});
    r.AddInput(2, MouseButtonEvent{1, true, {10, 20}});
    r.AddInput(2, MouseMoveEvent{{11, 20}});
    r.AddInput(2, MouseButtonEvent{0, false, {11, 21}});  // not where the mouse went: no `up`
    r.AddInput(2, FocusLostEvent{});                      // the focus step feeds it again
    r.Add(2, ScriptStep{.command = ScriptCommand::Focus, .on = false});
    // The last line written took frame 2, so frames 3 and 4 lie between: 5 - 2 - 1 gives `frames
    // 2`.
    r.Add(5, ScriptStep{.command = ScriptCommand::Click, .text = "A/B"});
    r.AddInput(5, TouchEvent{1, TouchPhase::Moved, {1.5f, 2}});  // acts before the click's frame too
    r.AddInput(5, AccelerationEvent{{0, -1, 0}});                // unchanged from the start
    r.AddInput(6, AccelerationEvent{{0.5f, -1, 0}});
    r.AddInput(7, AccelerationEvent{{0.5f, -1, 0}});  // unchanged from the last
    r.AddInput(7, KeyEvent{KeyCode::Space, true});
    r.AddInput(3, MouseWheelEvent{{0, -1}});  // late: joins the pending frame, never goes back
    // Frame 7 is still pending and is written first; then 10 - 7 gives the closing `frames 3`. The
    // launch added afterwards must leave no trace.
    r.Finish(10);
    r.Add(11, ScriptStep{.command = ScriptCommand::Launch, .text = "X"});
    EXPECT_EQ(rec.Text(),
              "# replay with --seed 3\n"
              "#\n"
              "# second line\n"
              "down 10 20\n"
              "button 1 down 10 20; move 11 20; button 0 up 11 21; focus off\n"
              "frames 2\n"
              "touch 1 moved 1.5 2; click A/B\n"
              "tilt 0.5 -1 0\n"
              "key Space down; wheel 0 -1\n"
              "frames 3\n");
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.Finished());
}

TEST(ScriptRecorder, ARunWithNoInputStillReplaysAsLongAndAFileThatCannotBeOpenedSaysWhy) {
    Recording rec;
    rec.recorder->Finish(90);
    EXPECT_EQ(rec.Text(), "frames 90\n");

    std::string error;
    EXPECT_EQ(ScriptRecorder::OpenFile("/nonexistent-folder/rec.script", error), nullptr);
    EXPECT_NE(error.find("/nonexistent-folder/rec.script"), std::string::npos) << error;
}

}  // namespace
}  // namespace tb
