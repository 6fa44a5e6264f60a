#include "platform/automation/ScriptRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <type_traits>

#include "platform/automation/ScriptWriter.h"
#include "platform/base/Log.h"

namespace tb {
namespace {

// The argument of these runs to the end of the line, so on a shared line they go last.
bool TakesRestOfLine(ScriptCommand command) {
    return command == ScriptCommand::Click || command == ScriptCommand::Launch;
}

bool SameBits(Vector2 a, Vector2 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// `down p` and `up p` feed a move to p and then the left button there: a pair of exactly those
// events reads better as one step and replays the same. Of two settings of the mouse in a row
// (the run's own at the start, then its script's) only the last counts.
void JoinMouseSteps(std::vector<ScriptStep>& steps) {
    for (std::size_t i = 0; i + 1 < steps.size();) {
        if (steps[i].command == ScriptCommand::MouseTouch &&
            steps[i + 1].command == ScriptCommand::MouseTouch) {
            steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        ScriptStep& move = steps[i];
        const ScriptStep& button = steps[i + 1];
        if (move.command != ScriptCommand::Move || button.command != ScriptCommand::Button ||
            button.button != 0 || !SameBits(move.position, button.position))
            continue;
        move.command = button.on ? ScriptCommand::Down : ScriptCommand::Up;
        steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

}  // namespace

ScriptRecorder::ScriptRecorder(std::unique_ptr<std::ostream> out, std::string name)
    : out_(std::move(out)), name_(std::move(name)) {
    ok_ = out_ && out_->good();
}

ScriptRecorder::~ScriptRecorder() {
    if (!finished_) Finish(std::max(groupFrame_, writtenFrame_));
}

std::unique_ptr<ScriptRecorder> ScriptRecorder::OpenFile(const std::string& path, std::string& error) {
    errno = 0;
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) {
        error = "cannot write the recording '" + path + "'" +
                (errno ? std::string(": ") + std::strerror(errno) : "");
        return nullptr;
    }
    return std::make_unique<ScriptRecorder>(std::move(file), path);
}

void ScriptRecorder::Comment(std::string_view text) {
    if (finished_) return;
    WriteGroup();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        WriteLine(line.empty() ? "#" : "# " + std::string(line));
        start = end + 1;
    }
    if (ok_) out_->flush();
}

void ScriptRecorder::Add(int frame, ScriptStep step) {
    if (finished_ || !ok_) return;
    if (!group_.empty() && frame > groupFrame_) WriteGroup();
    frame = group_.empty() ? std::max(frame, writtenFrame_ + 1) : groupFrame_;
    step.line = 0;
    step.file.clear();
    step.sameFrame = false;
    groupFrame_ = frame;
    group_.push_back(std::move(step));
}

void ScriptRecorder::AddInput(int frame, const InputEvent& event) {
    std::optional<ScriptStep> step = std::visit(
        [this](const auto& e) -> std::optional<ScriptStep> {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, MouseButtonEvent>) {
                return ScriptStep{.command = ScriptCommand::Button,
                                  .position = e.position,
                                  .on = e.down,
                                  .button = e.button};
            } else if constexpr (std::is_same_v<E, MouseMoveEvent>) {
                return ScriptStep{.command = ScriptCommand::Move, .position = e.position};
            } else if constexpr (std::is_same_v<E, MouseWheelEvent>) {
                return ScriptStep{.command = ScriptCommand::Wheel, .position = e.delta};
            } else if constexpr (std::is_same_v<E, KeyEvent>) {
                return ScriptStep{.command = ScriptCommand::Key, .on = e.down, .key = e.key};
            } else if constexpr (std::is_same_v<E, TouchEvent>) {
                return ScriptStep{.command = ScriptCommand::Touch,
                                  .position = e.position,
                                  .fingerId = e.fingerId,
                                  .phase = e.phase};
            } else if constexpr (std::is_same_v<E, AccelerationEvent>) {
                const Vector3 v = e.value;
                if (v.x == lastTilt_.x && v.y == lastTilt_.y && v.z == lastTilt_.z) return std::nullopt;
                lastTilt_ = v;
                return ScriptStep{.command = ScriptCommand::Tilt, .acceleration = v};
            } else {
                return std::nullopt;
            }
        },
        event);
    if (step) Add(frame, std::move(*step));
}

void ScriptRecorder::Finish(int lastFrame) {
    if (finished_) return;
    WriteGroup();
    if (lastFrame > writtenFrame_) WriteLine("frames " + std::to_string(lastFrame - writtenFrame_));
    writtenFrame_ = std::max(writtenFrame_, lastFrame);
    if (ok_) out_->flush();
    finished_ = true;
}

void ScriptRecorder::WriteGroup() {
    if (group_.empty()) return;
    if (groupFrame_ - writtenFrame_ > 1)
        WriteLine("frames " + std::to_string(groupFrame_ - writtenFrame_ - 1));
    JoinMouseSteps(group_);
    // A click or a launch acts at once and input waits in the queue for the frame, so moving the
    // one such step of a frame behind its input changes nothing.
    std::stable_partition(group_.begin(), group_.end(),
                          [](const ScriptStep& s) { return !TakesRestOfLine(s.command); });
    std::string line;
    bool restTaken = false;
    for (const ScriptStep& step : group_) {
        if (restTaken) {
            // Two of them in one frame cannot share a line; the second goes to the next frame.
            LogWarning("Recording ", name_, ": two clicks or launches in one frame; the second is ",
                       "recorded a frame later");
            WriteLine(line);
            line.clear();
            ++groupFrame_;
        }
        line += (line.empty() ? "" : "; ") + FormatStep(step);
        restTaken = TakesRestOfLine(step.command);
    }
    WriteLine(line);
    writtenFrame_ = groupFrame_;
    group_.clear();
    if (ok_) out_->flush();
    if (ok_ && !out_->good()) {
        ok_ = false;
        LogWarning("Recording ", name_, ": the file could not be written; the recording stops here");
    }
}

void ScriptRecorder::WriteLine(const std::string& line) {
    if (!ok_) return;
    *out_ << line << '\n';
}

}  // namespace tb
