#pragma once

#include <exception>
#include <utility>

#include "platform/base/Log.h"

// Calls `fn` and keeps any exception it throws from reaching the caller: the shell and the
// services never throw, so a failing callback becomes a log line that starts with the `what`
// parts (joined only when the line is written). Returns false when `fn` threw.
template <class Fn, class... What>
bool InvokeGuarded(Fn&& fn, const What&... what) {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const std::exception& e) {
        tb::LogError(what..., " failed: ", e.what());
    } catch (...) {
        tb::LogError(what..., " failed with an unknown exception");
    }
    return false;
}
