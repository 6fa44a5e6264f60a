/*
 * Turns custom events into event log lines and counts the sessions on this device. The first
 * StartSession or SessionCount call reads the stored count, saves it raised by one and logs the
 * session events; later calls reuse the number held in memory.
 */
#include "platform/sdk/EngineAnalytics.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <system_error>

#include "platform/base/AtomicWrite.h"
#include "platform/base/DataDir.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/sdk/EventLog.h"

namespace tb::sdk {

namespace {

constexpr const char* kFile = "engine_analytics.json";

int CountThisSession() {
    const std::filesystem::path dir = EventLog::Directory();
    // With nowhere to keep a count, every launch is session 1 and so logs "firstLaunch" again.
    if (dir.empty()) return 1;
    const std::filesystem::path file = dir / kFile;
    // Read wide and clamped: a count past INT_MAX must stay a big count, never read as none
    // (which would make this the first launch again).
    long long stored = 0;
    {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto json = ParseJson(text)) ReadJsonField(*json, "sessions", stored);
    }
    // A stored -5 becomes 0 and gives session 1; a stored 3000000000 becomes 2147483647, which the
    // saturating add must not wrap.
    const int previous = static_cast<int>(std::clamp<long long>(stored, 0, std::numeric_limits<int>::max()));
    const int sessions = Mathf::SaturatingAdd(previous, 1);
    std::string why;
    if (!WriteFileAtomically(file, DumpJson(Json{{"sessions", sessions}}) + "\n", &why)) {
        // Chooses the warning by cause: an unwritable directory gets DataDir's own warning, while
        // other failures report the reason from the write.
        if (DataDir::IsWritable(dir)) {
            tb::LogOnce("sdk.engine.sessions", tb::LogLevel::Warning,
                        Str("The session count could not be saved: ", why));
        } else {
            DataDir::WarnUnwritableOnce(dir, "The session count could not be saved");
        }
    }
    return sessions;
}

}  // namespace

EngineAnalytics::Result EngineAnalytics::CustomEvent(const std::string& name, const Parameters& parameters) {
    if (name.empty()) return Result::InvalidData;
    OrderedJson params = OrderedJson::object();
    for (const auto& [key, value] : parameters) {
        // Visiting builds the JSON value from the type actually held, so a number stays a number
        // and a bool stays a bool. A repeated key keeps its last value.
        params[key] = std::visit([](const auto& v) { return OrderedJson(v); }, value);
    }
    EventLog::Append("engine", name, OrderedJson{{"params", std::move(params)}});
    return Result::Ok;
}

namespace {

std::once_flag sessionOnce;
int sessionCount = 1;

}  // namespace

void EngineAnalytics::StartSession() {
    // Concurrent callers wait here until the count is set, so SessionCount can read it without a
    // lock. Nothing inside may call StartSession or SessionCount, as call_once would then wait on
    // itself.
    std::call_once(sessionOnce, [] {
        sessionCount = CountThisSession();
        if (sessionCount == 1) CustomEvent("firstLaunch");
        CustomEvent("sessionStart", {{"sessionCount", static_cast<long long>(sessionCount)}});
    });
}

int EngineAnalytics::SessionCount() {
    StartSession();
    return sessionCount;
}

}  // namespace tb::sdk
