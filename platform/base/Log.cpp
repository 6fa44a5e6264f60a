/*
 * Filters log lines by an on/off switch and a minimum level, then passes the rest to one
 * replaceable sink, or to stderr when none is set. The two filters are atomics read before the
 * mutex is taken, so a rejected line never waits for a thread that is writing. The sink and the
 * set of used keys are touched only under that mutex.
 */
#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace tb {

namespace {

// Together with std::equal_to<> this lets find() take a string_view directly, so a repeated key
// costs no temporary std::string.
struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct LogState {
    std::atomic<bool> enabled{true};
    std::atomic<int> minLevel{static_cast<int>(LogLevel::Debug)};
    std::mutex mutex;
    LogSink sink;
    std::unordered_set<std::string, StringHash, std::equal_to<>> onceKeys;
};

// Built on first use, so code running in static initialisers can log too.
LogState& State() {
    static LogState state;
    return state;
}

void WriteToStderr(LogLevel level, std::string_view line) {
    std::string text;
    // Brackets, space and newline take 4 characters and the longest name, "warning", takes 7, so
    // 12 avoids a second allocation.
    text.reserve(line.size() + 12);
    text.push_back('[');
    text.append(LogLevelName(level));
    text.append("] ");
    text.append(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Caller holds the mutex. A throwing sink must not turn a log line into a crash.
void Emit(LogState& state, LogLevel level, std::string_view line) {
    try {
        if (state.sink) {
            state.sink(level, line);
        } else {
            WriteToStderr(level, line);
        }
    } catch (...) {
        std::fputs("[error] log sink threw; line dropped\n", stderr);
    }
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    State().enabled.store(enabled, std::memory_order_relaxed);
}

bool Log::IsEnabled() {
    return State().enabled.load(std::memory_order_relaxed);
}

void Log::SetMinLevel(LogLevel level) {
    State().minLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

LogLevel Log::MinLevel() {
    return static_cast<LogLevel>(State().minLevel.load(std::memory_order_relaxed));
}

LogSink Log::SetSink(LogSink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    LogSink previous = std::move(state.sink);
    state.sink = std::move(sink);
    return previous;
}

bool Log::ShouldLog(LogLevel level) {
    const LogState& state = State();
    return state.enabled.load(std::memory_order_relaxed) &&
           static_cast<int>(level) >= state.minLevel.load(std::memory_order_relaxed);
}

void Log::Write(LogLevel level, std::string_view line) {
    if (!ShouldLog(level)) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    Emit(state, level, line);
}

void Log::WriteOnce(std::string_view key, LogLevel level, std::string_view line) {
    if (!ShouldLog(level)) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.onceKeys.find(key) != state.onceKeys.end()) return;
    // Recorded before Emit, so a line lost to a throwing sink still uses its key up.
    state.onceKeys.emplace(key);
    Emit(state, level, line);
}

}  // namespace tb
