/*
 * Checks each callback for emptiness, then hands it to InvokeGuarded with `what` as its label.
 */
#include "shell/common/ShellCalls.h"

#include "core/pattern/InvokeGuarded.h"

namespace ShellCalls {

void Run(const Action& action, const char* what) {
    if (action) InvokeGuarded(action, what);
}

void Run(const ActionObject& action, const std::any& data, const char* what) {
    if (action) InvokeGuarded([&] { action(data); }, what);
}

}  // namespace ShellCalls
