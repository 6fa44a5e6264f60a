/*
 * Turns script steps back into text that the script parser can read. FormatScript walks the steps
 * in order and asks FormatStep for the text of each, adding the line breaks, the `;` joins and the
 * source headings around it. FormatStep picks the keyword from the step's command and writes just
 * the fields that command uses.
 */
#include "platform/automation/ScriptWriter.h"

#include "platform/base/Str.h"

namespace tb {
namespace {

std::string_view PhaseWord(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Canceled:
            // Spelled with two l's, unlike the enumerator: this is the word in the script grammar.
            return "cancelled";
    }
    return "began";
}

std::string_view OnOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

std::string FormatStep(const ScriptStep& step) {
    const Vector2 p = step.position;
    switch (step.command) {
        case ScriptCommand::Wait:
            // The parser reads seconds as a float; printed as one they read back the same.
            return Str("wait ", static_cast<float>(step.seconds));
        case ScriptCommand::Frames:
            return Str("frames ", step.frames);
        case ScriptCommand::Down:
            return Str("down ", p.x, " ", p.y);
        case ScriptCommand::Move:
            return Str("move ", p.x, " ", p.y);
        case ScriptCommand::Up:
            return Str("up ", p.x, " ", p.y);
        case ScriptCommand::Tap:
            return Str("tap ", p.x, " ", p.y);
        case ScriptCommand::Touch:
            return Str("touch ", step.fingerId, " ", PhaseWord(step.phase), " ", p.x, " ", p.y);
        case ScriptCommand::Click:
            return Str("click ", step.text);
        case ScriptCommand::Launch:
            return Str("launch ", step.text);
        case ScriptCommand::MouseTouch:
            return Str("mousetouch ", OnOff(step.on));
        case ScriptCommand::Focus:
            return Str("focus ", OnOff(step.on));
        case ScriptCommand::Pause:
            return Str("pause ", OnOff(step.on));
        case ScriptCommand::Screenshot:
            return Str("screenshot ", step.text);
        case ScriptCommand::Dump:
            return Str("dump ", step.text);
        case ScriptCommand::Quit:
            return "quit";
        case ScriptCommand::Key:
            return Str("key ", KeyCodeName(step.key), " ", step.on ? "down" : "up");
        case ScriptCommand::Tilt:
            return Str("tilt ", step.acceleration.x, " ", step.acceleration.y, " ", step.acceleration.z);
        case ScriptCommand::Ads:
            return Str("ads ", OnOff(step.on));
        case ScriptCommand::Tour:
            // Without text the keyword stands alone, with no trailing space.
            return step.text.empty() ? std::string("tour") : Str("tour ", step.text);
        case ScriptCommand::Swipe:
            // "swipe 1 2 3 4 0.25 1" goes from (1, 2) to (3, 4) in 0.25 seconds with finger 1.
            return Str("swipe ", p.x, " ", p.y, " ", step.to.x, " ", step.to.y, " ",
                       static_cast<float>(step.seconds), " ", step.fingerId);
        case ScriptCommand::Shake:
            return Str("shake ", static_cast<float>(step.seconds));
        case ScriptCommand::Wheel:
            return Str("wheel ", p.x, " ", p.y);
        case ScriptCommand::Button:
            return Str("button ", step.button, " ", step.on ? "down" : "up", " ", p.x, " ", p.y);
    }
    // Reached only by a value outside the enumerators.
    return "";
}

std::string FormatScript(const Script& script) {
    std::string text;
    // The file named by the last heading. Null at first, so the opening step gets a heading even
    // when its file is empty.
    const std::string* source = nullptr;
    for (const ScriptStep& step : script.steps) {
        // Steps that share a frame stay on one line, or they would take a frame each.
        if (step.sameFrame && !text.empty()) {
            // The text ends in a newline here, and that character is the one replaced: the line
            // "touch 0 began 1 2" gains a `;` and the next step follows after a space. A first
            // step marked sameFrame has no line to join and starts one below.
            text.back() = ';';
            StrAppend(text, " ", FormatStep(step), "\n");
            continue;
        }
        if (!source || *source != step.file) {
            source = &step.file;
            // An empty file means the step came from the script itself, so the script's own name
            // is written.
            StrAppend(text, "# ", step.file.empty() ? script.fileName : step.file, "\n");
        }
        StrAppend(text, FormatStep(step), "\n");
    }
    return text;
}

}  // namespace tb
