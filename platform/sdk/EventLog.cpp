/*
 * Stamps each event, keeps it in a bounded in-memory record and appends it as one line to a file
 * that stays open between events. The directory, the open file and the record share one state
 * behind one mutex. The file path is worked out again for each append, so a changed directory
 * leads to a reopened file.
 */
#include "platform/sdk/EventLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"

namespace tb::sdk {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct LogState {
    // Guards the fields below. The helpers taking a LogState expect the caller to hold it and must
    // not call the public methods that lock, because the mutex is not recursive.
    std::mutex mutex;
    std::filesystem::path directory;
    std::filesystem::path openPath;  // the file `file` was opened for
    std::unique_ptr<std::FILE, FileCloser> file;
    std::deque<OrderedJson> record;
};

LogState& State() {
    static LogState state;
    return state;
}

// Asks for the application's path on each call instead of storing it, so a later change of that
// path is followed.
std::filesystem::path ResolveDirectory(const LogState& state) {
    return state.directory.empty() ? std::filesystem::path(tb::Application::PersistentDataPath())
                                   : state.directory;
}

std::filesystem::path ResolveFile(const LogState& state) {
    const std::filesystem::path dir = ResolveDirectory(state);
    return dir.empty() ? std::filesystem::path() : dir / EventLog::kFileName;
}

std::string UtcStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Keeps only the part within the second: 1714557600123 gives 123. The format pads it to three
    // digits, so 7 is written as 007.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    // Fills a local buffer, unlike gmtime with its shared one; Append takes the stamp before it
    // holds the mutex.
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// Opens the file for appending; a last line without its newline (a write cut short) is closed
// off so that the next event starts a line of its own.
std::FILE* OpenForAppend(LogState& state, const std::filesystem::path& path) {
    if (state.file && state.openPath == path) return state.file.get();
    state.file.reset();
    state.openPath = path;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // Append mode sends each write to the end of the file, and the "+" allows the last byte to be
    // read back below.
    std::FILE* f = std::fopen(path.c_str(), "a+b");
    // No file is stored on failure, so the next event tries to open it again.
    if (!f) {
        constexpr const char* kLine =
            "The analytics event log could not be opened; events are kept in memory only";
        if (DataDir::IsWritable(path.parent_path())) {
            tb::LogOnce("sdk.eventlog.open", tb::LogLevel::Warning, kLine);
        } else {
            DataDir::WarnUnwritableOnce(path.parent_path(), kLine);
        }
        return nullptr;
    }
    // The seek fails on an empty file, which has no tail to close off.
    if (std::fseek(f, -1, SEEK_END) == 0) {
        const int last = std::fgetc(f);
        // C requires a reposition between reading and writing on the same stream.
        std::fseek(f, 0, SEEK_END);
        if (last != '\n' && last != EOF) std::fputc('\n', f);
    }
    state.file.reset(f);
    return f;
}

}  // namespace

void EventLog::SetDirectory(std::filesystem::path directory) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.directory = std::move(directory);
    // Closes the old file now; the next Append opens one in the new directory.
    state.file.reset();
    state.openPath.clear();
}

std::filesystem::path EventLog::File() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return ResolveFile(state);
}

void EventLog::Append(std::string_view sdk, std::string_view event, const OrderedJson& fields) {
    OrderedJson line = OrderedJson::object();
    line["time"] = UtcStamp();
    line["sdk"] = std::string(sdk);
    line["event"] = std::string(event);
    if (fields.is_object()) {
        // Members are assigned by key, so a field named "time", "sdk" or "event" would replace the
        // value set above.
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    }
    const std::string text = DumpJson(line) + "\n";

    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Recorded before the path is checked, so the in-memory record works without a data directory
    // or a file that opens.
    state.record.push_back(std::move(line));
    // With a capacity of 4096, the 4097th line pushes out the oldest.
    if (state.record.size() > kRecordCapacity) state.record.pop_front();
    const std::filesystem::path path = ResolveFile(state);
    if (path.empty()) return;
    if (std::FILE* f = OpenForAppend(state, path)) {
        // One write per line, flushed at once: a crash loses at most the line being written.
        if (std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fflush(f) != 0) {
            tb::LogOnce("sdk.eventlog.write", tb::LogLevel::Warning,
                        "An analytics event could not be written");
            // Dropping the file makes the next event reopen it, and the reopening closes off any
            // partly written line.
            state.file.reset();
            state.openPath.clear();
        }
    }
}

std::filesystem::path EventLog::Directory() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return ResolveDirectory(state);
}

std::vector<OrderedJson> EventLog::Record() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Copied while the lock is held, so the caller can walk the result while other threads append.
    return {state.record.begin(), state.record.end()};
}

void EventLog::ClearRecord() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.record.clear();
}

}  // namespace tb::sdk
