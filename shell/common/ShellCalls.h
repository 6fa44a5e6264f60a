#pragma once

#include <any>

#include "shell/common/Action.h"

// Runs the callers' callbacks for the shell: an empty one is skipped and a throwing one becomes a
// log line, since no operation of the shell throws to its caller.
namespace ShellCalls {

void Run(const Action& action, const char* what);
void Run(const ActionObject& action, const std::any& data, const char* what);

}  // namespace ShellCalls
