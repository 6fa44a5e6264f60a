/*
 * Writes each accepted exception as a JSON file of its own, in a folder under the event log's
 * directory. A report is dropped with a false result when the cloud SDK has no default instance or
 * there is no data directory, and a failed write also logs a warning.
 */
#include "platform/sdk/CrashReporter.h"

#include <atomic>
#include <chrono>
#include <system_error>

#include "platform/base/AtomicWrite.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/EventLog.h"

namespace tb::sdk {

std::filesystem::path CrashReporter::Folder() {
    const std::filesystem::path dir = EventLog::Directory();
    return dir.empty() ? dir : dir / kFolder;
}

bool CrashReporter::RecordException(const std::string& type, const std::string& message) {
    if (!CloudAnalytics::DefaultInstance()) return false;
    const std::filesystem::path folder = Folder();
    if (folder.empty()) return false;
    // The serial separates reports made within the same millisecond: "report-5000-0.json" and
    // "report-5000-1.json" do not collide. It is atomic so that concurrent callers draw different
    // numbers.
    static std::atomic<unsigned> serial{0};
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    const std::filesystem::path file =
        folder / ("report-" + std::to_string(millis) + "-" + std::to_string(serial++) + ".json");

    OrderedJson report = OrderedJson::object();
    report["time_ms"] = millis;
    report["fatal"] = false;
    report["type"] = type;
    report["message"] = message;
    std::string why;
    if (!WriteFileAtomically(file, DumpJson(report, 2) + "\n", &why)) {
        tb::LogOnce("sdk.crash.write", tb::LogLevel::Warning,
                    Str("A crash report could not be written: ", why));
        return false;
    }
    return true;
}

}  // namespace tb::sdk
