#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tb::sdk {

// Stand-in for the engine's own analytics service: custom events with a name and named values,
// delivered to the event log (sdk "engine"), and the count of sessions on this device.
class EngineAnalytics {
public:
    using Value = std::variant<std::string, long long, double, bool>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    enum class Result { Ok, InvalidData };

    // An empty name is refused, as the service refuses it.
    static Result CustomEvent(const std::string& name, const Parameters& parameters = {});

    // Starts this process's session, as the service does by itself when the game starts: counts
    // it in engine_analytics.json in the data directory and delivers "sessionStart" (and
    // "firstLaunch" on the device's first session). Once per process; later calls do nothing.
    static void StartSession();
    // Sessions on this device, this one included (1 with no data directory). Starts the
    // session when nothing has yet.
    static int SessionCount();
};

}  // namespace tb::sdk
