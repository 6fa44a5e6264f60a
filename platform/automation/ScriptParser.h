#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptStep.h"

namespace tb {

// Script text, one step a line; `#` starts a comment, blank lines are skipped, coordinates are screen
// pixels from the bottom-left corner, seconds are game time:
//   wait <seconds>            frames <n>
//   down <x> <y>              move <x> <y>              up <x> <y>              tap <x> <y>
//   touch <id> <began|moved|stationary|ended|cancelled> <x> <y>
//   swipe <x1> <y1> <x2> <y2> <seconds> [<id>]          wheel <x> <y>
//   button <n> <down|up> <x> <y>                        (mouse button n; `down` is move + button 0)
//   mousetouch <on|off>                                 (the left mouse button is also finger 0)
//   key <name> <down|up>      tilt <x> <y> <z>          shake <seconds>
//   click <object path>       launch <toy scene name>   screenshot <file>       dump <file>
//   focus <on|off>            pause <on|off>            ads <on|off>            quit
//   tour [toy scene name]
// Commands and keywords ignore case. The argument of click, launch, screenshot and dump is the rest
// of the line, trimmed, so it may hold spaces. Steps that act once (not wait, frames, tap, swipe,
// shake, screenshot, dump, quit or tour) may share one frame: written on one line, joined by `;`
// ("touch 0 began 100 200; touch 1 began 300 200"); click and launch can only come last there.
// `accel` is the older name of `tilt`. `tour` stands for the toys' own tour blocks (every toy's, or
// one toy's), which the game fills in before the script runs; a driver that meets one unfilled
// fails it.
struct ScriptParseResult {
    std::string fileName;
    // Every line that parsed, even when others did not.
    std::vector<ScriptStep> steps;
    std::vector<ScriptError> errors;

    bool Ok() const { return errors.empty(); }
    Script ToScript() const { return Script{fileName, steps}; }
};

// Reports every bad line, not just the first. Never throws.
ScriptParseResult ParseScript(std::string_view text, std::string_view fileName);

// The file's path is the name used in messages. A file that cannot be read gives one error.
ScriptParseResult LoadScriptFile(const std::string& path);

}  // namespace tb
