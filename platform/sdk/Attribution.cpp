/*
 * Turns attribution calls into event log records, gated by one process-wide configuration. Start
 * checks the app token and stores the configuration, whose presence is what counts as started
 * until Stop clears it. TrackEvent needs the stored names to label its record, while
 * TrackAdRevenue only needs to know that the SDK has started. The mutex guards the configuration
 * alone and is released before anything is appended to the event log.
 */
#include "platform/sdk/Attribution.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/base/AtomicWrite.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/sdk/EventLog.h"

namespace tb::sdk {

namespace {

constexpr const char* kSdk = "attribution";

struct AttributionState {
    std::mutex mutex;
    std::optional<AttributionConfig> config;
};

AttributionState& State() {
    static AttributionState state;
    return state;
}

// The length is compared first, then each character: for length 6, "abc123" passes, while "ABC123"
// and "abc12" fail.
bool IsTokenOf(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
           });
}

// True the first time on this device; the mark is kept in the data directory.
bool FirstStartOnDevice() {
    const std::filesystem::path dir = EventLog::Directory();
    // Without a data directory there is nowhere to keep the mark, so no start counts as the first.
    if (dir.empty()) return false;
    const std::filesystem::path mark = dir / "attribution.json";
    std::error_code error;
    // The error_code overload does not throw; a failed lookup reads as "no mark" and goes on to
    // write one.
    if (std::filesystem::exists(mark, error)) return false;
    WriteFileAtomically(mark, DumpJson(Json{{"installed", true}}) + "\n");
    return true;
}

OrderedJson Parameters(const std::vector<std::pair<std::string, std::string>>& list) {
    OrderedJson out = OrderedJson::object();
    // Assignment by key means a repeated key keeps its last value: a=1 then a=2 gives a single
    // a=2.
    for (const auto& [key, value] : list) out[key] = value;
    return out;
}

}  // namespace

bool Attribution::Start(AttributionConfig config) {
    if (!IsTokenOf(config.appToken, 12)) {
        tb::LogError("Attribution: the app token does not have the form of a token; the SDK is not started");
        return false;
    }
    // Built before the move below, which takes the environment string out of config.
    const OrderedJson params = OrderedJson{{"environment", config.environment}};
    {
        AttributionState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.config = std::move(config);
    }
    if (FirstStartOnDevice()) EventLog::Append(kSdk, "install", OrderedJson{{"params", params}});
    EventLog::Append(kSdk, "session", OrderedJson{{"params", params}});
    return true;
}

bool Attribution::IsStarted() {
    AttributionState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.config.has_value();
}

void Attribution::Stop() {
    AttributionState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The mark on disk stays, so a later Start that finds it logs "session" without "install".
    state.config.reset();
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    std::string name;
    {
        AttributionState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.config) {
            tb::LogWarning("Attribution: an event was tracked before the SDK started and is dropped");
            return;
        }
        if (!IsTokenOf(event.Token(), 6)) {
            tb::LogWarning("Attribution: an event without a valid token is dropped");
            return;
        }
        auto it = state.config->eventNames.find(event.Token());
        // Copied under the lock, since a concurrent Start or Stop may discard the map once it is
        // released. A token missing from the map is logged as "unnamed".
        name = it != state.config->eventNames.end() ? it->second : "unnamed";
    }
    OrderedJson fields = OrderedJson::object();
    fields["callback_params"] = Parameters(event.CallbackParameters());
    fields["partner_params"] = Parameters(event.PartnerParameters());
    EventLog::Append(kSdk, name, fields);
}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& adRevenue) {
    // Nothing below reads the configuration, so the lock is not held past this check.
    if (!IsStarted()) {
        tb::LogWarning("Attribution: ad revenue was tracked before the SDK started and is dropped");
        return;
    }
    OrderedJson params = OrderedJson::object();
    params["source"] = adRevenue.source;
    params["revenue"] = adRevenue.revenue;
    params["currency"] = adRevenue.currency;
    params["network"] = adRevenue.adRevenueNetwork;
    params["ad_unit"] = adRevenue.adRevenueUnit;
    params["placement"] = adRevenue.adRevenuePlacement;
    EventLog::Append(kSdk, "ad_revenue", OrderedJson{{"params", std::move(params)}});
}

}  // namespace tb::sdk
