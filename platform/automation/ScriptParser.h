#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptStep.h"

namespace tb {

// Script text, one step a line; `#` starts a comment, blank lines are skipped, coordinates are screen
// pixels from the bottom-left corner:
//   wait <seconds>            frames <n>
//   down <x> <y>              move <x> <y>              up <x> <y>              tap <x> <y>
//   touch <id> <began|moved|stationary|ended|cancelled> <x> <y>
//   click <object path>       launch <toy scene name>   screenshot <file>       dump <file>
//   focus <on|off>            pause <on|off>            key <name> <down|up>    accel <x> <y> <z>
//   ads <on|off>              quit                      tour [toy scene name]
// Commands and keywords ignore case. The argument of click, launch, screenshot and dump is the rest
// of the line, trimmed, so it may hold spaces. `tour` stands for the toys' own tour blocks (every
// toy's, or one toy's), which the game fills in before the script runs; a driver that meets one
// unfilled fails it.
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
