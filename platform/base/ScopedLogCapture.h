#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace tb {

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every log line written while it lives, for tests that check what was reported. It
// switches logging on at the Debug level for its lifetime and puts the previous sink, switch and
// level back when it goes. Captures nest; the innermost one receives the lines.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    // A copy, since worker threads may still be adding lines.
    std::vector<LogLine> Lines() const;
    // Lines at `level` whose text contains `fragment` (every line when fragment is empty).
    std::size_t Count(LogLevel level, std::string_view fragment = {}) const;
    // True when any line, of any level, contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    struct Buffer;
    std::shared_ptr<Buffer> buffer_;
    LogSink previousSink_;
    bool previousEnabled_;
    LogLevel previousMinLevel_;
};

}  // namespace tb
