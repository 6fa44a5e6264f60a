#pragma once

#include <string>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptStep.h"

namespace tb {

// Script text from steps, in the grammar ScriptParser reads: parsing a written step gives the
// same step back, numbers to the last bit (their shortest round-trip form), keywords in lower
// case. A step's `sameFrame` is not written: FormatStep gives one step, without the `;`.
std::string FormatStep(const ScriptStep& step);
// One step a line, steps that share a frame on one line joined by `;`. Where the steps' source
// changes (a toy's tour block), a comment line names it.
std::string FormatScript(const Script& script);

}  // namespace tb
