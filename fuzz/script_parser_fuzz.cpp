// Script files are written by hand and by tools: any text gives steps and located errors.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/automation/ScriptParser.h"
#include "platform/base/StringUtil.h"
#include "platform/input/InputSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const tb::ScriptParseResult result = tb::ParseScript(text, "fuzz.script");
    // Lines are numbered from 1, so the count is one more than the newlines: empty text has 1
    // line, and "a\n" has 2, the second one empty.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        const tb::ScriptStep& step = result.steps[i];
        fuzz::Require(step.line >= 1 && step.line <= lines, "a step names the line it came from");
        // The finite test is not covered by the sign test: positive infinity would pass the
        // comparison with zero.
        fuzz::Require(std::isfinite(step.seconds) && step.seconds >= 0.0,
                      "waits are finite and not negative");
        fuzz::Require(step.frames >= 0 && step.fingerId >= 0, "counts and finger ids are not negative");
        fuzz::Require(std::isfinite(step.position.x) && std::isfinite(step.position.y),
                      "positions are finite");
        fuzz::Require(std::isfinite(step.acceleration.x) && std::isfinite(step.acceleration.y) &&
                          std::isfinite(step.acceleration.z),
                      "accelerations are finite");
        fuzz::Require(std::isfinite(step.to.x) && std::isfinite(step.to.y), "swipe ends are finite");
        fuzz::Require(step.button >= 0 && step.button < tb::InputSystem::MouseButtonCount,
                      "mouse buttons are ones the input has");
        // The i > 0 test comes first, so the first step never reads index i - 1, which would wrap
        // around; a first step marked sameFrame simply fails.
        fuzz::Require(!step.sameFrame || (i > 0 && result.steps[i - 1].line == step.line),
                      "a step shares a frame only with the one before it on its line");
    }
    // Every line with a command on it gives a step or an error: none is dropped in silence.
    std::set<int> answered;
    // A set, since one line may give several steps, or steps and errors alike; the count looked up
    // below is then 0 or 1.
    for (const tb::ScriptStep& step : result.steps) answered.insert(step.line);
    for (const tb::ScriptError& error : result.errors) answered.insert(error.line);
    const std::vector<std::string> textLines = tb::Split(text, '\n');
    for (std::size_t i = 0; i < textLines.size(); ++i) {
        const std::string_view line = textLines[i];
        // Without a '#', find returns npos and substr keeps the whole line. Blank lines and lines
        // holding only a comment, such as "  # note", trim to nothing and owe no answer.
        if (tb::Trim(line.substr(0, line.find('#'))).empty()) continue;
        fuzz::Require(answered.count(static_cast<int>(i) + 1) == 1, "no line is dropped");
    }
    for (const tb::ScriptError& error : result.errors) {
        fuzz::Require(error.line >= 1 && error.line <= lines, "an error names its line");
        fuzz::Require(!error.message.empty(), "an error says what is wrong");
    }
    return 0;
}
