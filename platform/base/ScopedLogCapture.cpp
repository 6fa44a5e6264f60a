/*
 * Swaps in a sink that appends to a mutex-guarded buffer, and holds the logger's former sink,
 * switch and level until destruction. Nested captures must end in reverse order of creation,
 * because each destructor reinstalls what its own constructor found.
 */
#include "platform/base/ScopedLogCapture.h"

#include <mutex>

namespace tb {

// Shared with the installed sink, so a sink copy that outlives the capture never writes into
// freed memory.
struct ScopedLogCapture::Buffer {
    // The queries do not take the logger's lock, so the buffer needs its own against threads still
    // logging.
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

ScopedLogCapture::ScopedLogCapture()
    : buffer_(std::make_shared<Buffer>()),
      previousEnabled_(Log::IsEnabled()),
      previousMinLevel_(Log::MinLevel()) {
    previousSink_ = Log::SetSink([buffer = buffer_](LogLevel level, std::string_view line) {
        std::lock_guard lock(buffer->mutex);
        buffer->lines.push_back(LogLine{level, std::string(line)});
    });
    // Changed only after the initialiser list has saved the old switch and level; otherwise the
    // destructor would restore the capture's own settings.
    Log::SetEnabled(true);
    Log::SetMinLevel(LogLevel::Debug);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(std::move(previousSink_));
    Log::SetEnabled(previousEnabled_);
    Log::SetMinLevel(previousMinLevel_);
}

std::vector<LogLine> ScopedLogCapture::Lines() const {
    std::lock_guard lock(buffer_->mutex);
    return buffer_->lines;
}

std::size_t ScopedLogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(buffer_->mutex);
    std::size_t count = 0;
    for (const LogLine& line : buffer_->lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    }
    return count;
}

bool ScopedLogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(buffer_->mutex);
    for (const LogLine& line : buffer_->lines) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void ScopedLogCapture::Clear() {
    std::lock_guard lock(buffer_->mutex);
    buffer_->lines.clear();
}

}  // namespace tb
