#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/AutomationDriver.h"
#include "platform/automation/ScriptParser.h"
#include "platform/automation/ScriptRecorder.h"
#include "platform/base/TestTempDir.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

namespace tb {
namespace {

// Everything the game can read of its input in one frame, as one line.
std::string Snapshot(Engine& engine) {
    const InputSystem& in = engine.Input();
    std::ostringstream out;
    for (const Touch& t : in.Touches()) {
        out << "t" << t.fingerId << "/" << static_cast<int>(t.phase) << "@" << t.position.x << ","
            << t.position.y << " d" << t.deltaPosition.x << "," << t.deltaPosition.y << " n" << t.tapCount
            << " ";
    }
    out << "m" << in.MousePosition().x << "," << in.MousePosition().y << " b" << in.GetMouseButton(0)
        << in.GetMouseButtonDown(0) << in.GetMouseButtonUp(0) << " k";
    for (int k = 1; k < KeyCodeCount; ++k) {
        if (in.GetKey(static_cast<KeyCode>(k))) out << KeyCodeName(static_cast<KeyCode>(k)) << ",";
    }
    const Vector3 a = in.Acceleration();
    out << " a" << a.x << "," << a.y << "," << a.z << " w" << in.MouseScrollDelta().y << " f"
        << engine.Focused() << engine.Paused();
    return out.str();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Script Parse(const std::string& text, const std::string& name) {
    ScriptParseResult parsed = ParseScript(text, name);
    EXPECT_TRUE(parsed.Ok()) << (parsed.errors.empty() ? "" : parsed.errors[0].ToString());
    return parsed.ToScript();
}

std::unique_ptr<ScriptRecorder> RecordTo(const std::filesystem::path& path) {
    std::string error;
    auto recorder = ScriptRecorder::OpenFile(path.string(), error);
    EXPECT_TRUE(recorder) << error;
    return recorder;
}

// A windowed run driven by a script and by "window" events between frames, recorded;
// then the recording played alone: frame for frame, the game sees the same input, and the
// replay's own recording is the same text.
TEST(Recording, AReplayOfARecordingFeedsTheGameTheSameInputEveryFrame) {
    test::TestTempDir dir;
    const std::string script =
        "touch 0 began 100 200; touch 1 began 300 200\n"
        "swipe 100 200 200 500 0.2 0\n"
        "touch 1 ended 300 210\n"
        "tap 50 60\n"
        "key leftcontrol down; down 10 10\n"
        "up 10 10; key leftcontrol up\n"
        "button 1 down 20 20; button 0 down 30 30\n"
        "button 1 up 20 20\n"
        "move 31 31; button 0 up 31 31\n"
        "tilt 0.3 -0.9 0.1\n"
        "shake 0.15\n"
        "wheel 0 -2\n"
        "down 5 5\n"
        "focus off\n"
        "frames 3\n"
        "focus on\n"
        "pause on\n"
        "pause off\n"
        "frames 4\n";

    std::vector<std::string> recorded;
    {
        Engine engine;
        // As in a window: the mouse is finger 0 and Left Ctrl + click pins more. The replay runs
        // headless, where it is not, and must still see those fingers.
        engine.Input().SetMouseAsTouch(true);
        engine.RecordInput(RecordTo(dir / "one.script"));
        engine.RunScript(Parse(script, "play.script"));
        for (int frame = 1; frame <= 70; ++frame) {
            // What a window pumps between frames: a third finger, a focus change.
            if (frame == 30) engine.Input().FeedTouch(7, TouchPhase::Began, {400, 400});
            if (frame == 31) engine.Input().FeedTouch(7, TouchPhase::Moved, {410, 405});
            if (frame == 33) engine.Input().FeedTouch(7, TouchPhase::Ended, {410, 405});
            if (frame == 49) engine.Input().FeedKey(KeyCode::Q, true);
            if (frame == 50) engine.NotifyFocus(false);
            if (frame == 52) engine.NotifyFocus(true);
            engine.Frame();
            recorded.push_back(Snapshot(engine));
        }
        EXPECT_FALSE(engine.Automation()->Failed()) << engine.Automation()->Error();
    }
    const std::string first = ReadFile(dir / "one.script");

    std::vector<std::string> replayed;
    {
        Engine engine;
        engine.RecordInput(RecordTo(dir / "two.script"));
        engine.RunScript(Parse(first, "one.script"));
        while (!engine.Automation()->Done() && replayed.size() < 200) {
            engine.Frame();
            replayed.push_back(Snapshot(engine));
        }
        EXPECT_FALSE(engine.Automation()->Failed()) << engine.Automation()->Error();
    }
    ASSERT_EQ(replayed.size(), recorded.size()) << first;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i + 1 << " of\n" << first;
    }
    EXPECT_EQ(ReadFile(dir / "two.script"), first);
}

}  // namespace
}  // namespace tb
