#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/base/LogLevel.h"
#include "platform/base/Str.h"

namespace tb {

// Receives every line that passes the switches. Called with the logger's lock held, so lines
// from worker threads never interleave; a sink must therefore not log itself.
using LogSink = std::function<void(LogLevel level, std::string_view line)>;

// The one logger of the process. Safe to call from any thread. The checks for the off switch and
// the minimum level are lock-free, so a disabled line costs a load and a compare.
class Log {
public:
    // Boot switches logging off for players; tests and developer runs keep it on.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    // Replaces the sink and returns the previous one; an empty sink restores the default
    // (stderr, one line per call, with a level prefix).
    static LogSink SetSink(LogSink sink);

    static bool ShouldLog(LogLevel level);
    static void Write(LogLevel level, std::string_view line);

    // Writes `line` the first time `key` is seen in this process and drops later calls with the
    // same key. A line held back by the switches does not use the key up.
    static void WriteOnce(std::string_view key, LogLevel level, std::string_view line);

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
};

namespace detail {

template <class... Parts>
void LogParts(LogLevel level, const Parts&... parts) {
    if (!Log::ShouldLog(level)) return;
    if constexpr (sizeof...(Parts) == 1 && (std::is_convertible_v<const Parts&, std::string_view> && ...)) {
        Log::Write(level, std::string_view(parts...));
    } else {
        Log::Write(level, Str(parts...));
    }
}

}  // namespace detail

// LogInfo("loaded ", count, " toys"): the parts are joined as by tb::Str, and only when the line
// will actually be written.
template <class... Parts>
void LogDebug(const Parts&... parts) {
    detail::LogParts(LogLevel::Debug, parts...);
}
template <class... Parts>
void LogInfo(const Parts&... parts) {
    detail::LogParts(LogLevel::Info, parts...);
}
template <class... Parts>
void LogWarning(const Parts&... parts) {
    detail::LogParts(LogLevel::Warning, parts...);
}
template <class... Parts>
void LogError(const Parts&... parts) {
    detail::LogParts(LogLevel::Error, parts...);
}

// For complaints that would otherwise repeat every frame, such as a missing shader.
inline void LogOnce(std::string_view key, LogLevel level, std::string_view line) {
    Log::WriteOnce(key, level, line);
}

}  // namespace tb
