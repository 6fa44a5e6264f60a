#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "toys/kit/ToyManifest.h"

namespace tamblo {

// The play overlay's home button, which the tour presses after each toy's block.
inline constexpr std::string_view kTourHomeButton = "BootMgr/ViewMgr/PlayView/SafeArea/ButtonHome";
// What the tour waits after it: the home load and the menu's entrance.
inline constexpr double kTourHomeSeconds = 2.0;

// Fills in a script's `tour` steps from the toys' tour blocks: `tour` plays every toy of `toys` in
// their order, `tour NAME` that toy alone. A toy's part is `launch <scene>`, its block, the home
// button and the wait for the menu. A block's steps name it as their file ("Game_63 tour block")
// and keep its own line numbers (its opening line is 1), so a failure inside points there; the
// launch and the way home carry the `tour` line. A name that is no toy's, a toy without a block
// and a block that does not parse are added to `errors`.
tb::Script ExpandTour(tb::Script script, std::span<const toykit::ToyManifest* const> toys,
                      std::vector<tb::ScriptError>& errors);

// A script file as the game runs it: read, parsed and its tour filled in from the catalogue.
// Empty when it cannot run, with every problem, one line each, in `errors`.
std::optional<tb::Script> LoadGameScript(const std::string& path, std::string& errors);

}  // namespace tamblo
