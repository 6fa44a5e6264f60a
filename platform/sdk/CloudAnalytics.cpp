#include "platform/sdk/CloudAnalytics.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/base/AtomicWrite.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/EventLog.h"

namespace tb::sdk {

namespace {

constexpr const char* kSdk = "cloud";

struct CloudState {
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    CloudAnalyticsConfig config;
    std::shared_ptr<CloudApp> app;
    std::vector<std::thread> checks;

    // A check may come due while the process exits, and it logs and writes the event log. Statics
    // are destroyed in the reverse order of their construction, so the states it uses are made
    // here, before this one is complete: they then outlive the destructor that stops the checks.
    // Made later (a first event after the first check), they went first, and a late check wrote
    // its event into the freed record.
    CloudState() {
        tb::Log::IsEnabled();
        tb::Application::PersistentDataPath();
        EventLog::Directory();
    }
    ~CloudState() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        JoinAll();
    }
    void JoinAll() {
        std::vector<std::thread> running;
        {
            std::lock_guard<std::mutex> lock(mutex);
            running.swap(checks);
        }
        for (std::thread& t : running) {
            if (t.joinable()) t.join();
        }
    }
};

CloudState& State() {
    static CloudState state;
    return state;
}

OrderedJson ParameterValue(const CloudParameter::Value& value) {
    // Visits the variant so that the JSON value takes the type actually held, not a string form of
    // it.
    return std::visit([](const auto& v) { return OrderedJson(v); }, value);
}

// True the first time on this device; the mark is kept in the data directory.
bool FirstOpenOnDevice() {
    const std::filesystem::path dir = EventLog::Directory();
    if (dir.empty()) return false;
    const std::filesystem::path mark = dir / "cloud_analytics.json";
    std::error_code error;
    if (std::filesystem::exists(mark, error)) return false;
    WriteFileAtomically(mark, DumpJson(Json{{"first_open", true}}) + "\n");
    return true;
}

void Deliver(const std::string& name, OrderedJson params) {
    OrderedJson fields = OrderedJson::object();
    fields["params"] = std::move(params);
    EventLog::Append(kSdk, name, fields);
}

}  // namespace

void CloudAnalytics::Configure(CloudAnalyticsConfig config) {
    CloudState& state = State();
    // Checks still waiting are abandoned, as they would be by a process that ended.
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.stopping = true;
    }
    state.wake.notify_all();
    state.JoinAll();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Cleared only after the join; any earlier, a waiting check could wake, see false and carry on
    // with the old configuration.
    state.stopping = false;
    state.config = config;
    state.app.reset();
}

void CloudAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion) {
    CloudState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Each check works on its own copy, so it does not read state.config after the lock is gone.
    const CloudAnalyticsConfig config = state.config;
    try {
        // Capturing state by reference works because it is a static whose destructor joins these
        // threads. The new thread blocks on the mutex until this function returns.
        state.checks.emplace_back([&state, config, completion = std::move(completion)] {
            {
                std::unique_lock<std::mutex> wait(state.mutex);
                // Releases the mutex while waiting and returns early only when stopping is set, so
                // stray wake-ups do not shorten the check.
                state.wake.wait_for(wait, std::chrono::duration<double>(config.checkSeconds),
                                    [&state] { return state.stopping; });
                // An abandoned check writes no events and never calls its completion.
                if (state.stopping) return;
                // A later check keeps the existing instance, so pointers already handed out still
                // refer to the current app.
                if (config.status == DependencyStatus::Available && !state.app)
                    state.app = std::make_shared<CloudApp>();
            }
            // The lock is released by now, so the completion may call DefaultInstance and finds
            // the app already set.
            if (config.status == DependencyStatus::Available) {
                if (FirstOpenOnDevice()) Deliver("first_open", OrderedJson::object());
                Deliver("session_start", OrderedJson::object());
            }
            if (!completion) return;
            // The completion runs on the check thread, where an escaping exception would end the
            // process. It must not call WaitForChecks or Configure, which could try to join this
            // very thread.
            try {
                completion(config.status);
            } catch (const std::exception& e) {
                tb::LogError("The cloud SDK's dependency check completion failed: ", e.what());
            } catch (...) {
                tb::LogError("The cloud SDK's dependency check completion failed with an unknown exception");
            }
        });
    } catch (const std::system_error&) {
        tb::LogError("The cloud SDK could not start its dependency check");
    }
}

std::shared_ptr<CloudApp> CloudAnalytics::DefaultInstance() {
    CloudState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Null until a check has ended as Available. The caller shares ownership, so its copy outlives
    // a reset in Configure.
    return state.app;
}

void CloudAnalytics::WaitForChecks() {
    // Does not set stopping, so pending checks run their full time and call their completions
    // first.
    State().JoinAll();
}

void CloudAnalytics::LogEvent(const std::string& name) {
    Deliver(name, OrderedJson::object());
}

void CloudAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                              const std::string& value) {
    OrderedJson params = OrderedJson::object();
    params[parameterName] = value;
    Deliver(name, std::move(params));
}

void CloudAnalytics::LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters) {
    OrderedJson params = OrderedJson::object();
    // When two parameters share a name, the later value replaces the earlier one.
    for (const CloudParameter& p : parameters) params[p.name] = ParameterValue(p.value);
    Deliver(name, std::move(params));
}

}  // namespace tb::sdk
