#pragma once

#include <string>
#include <vector>

#include "platform/automation/ScriptStep.h"

namespace tb {

// A script ready to run: its steps and the file name that messages about them carry.
struct Script {
    std::string fileName;
    std::vector<ScriptStep> steps;
};

}  // namespace tb
