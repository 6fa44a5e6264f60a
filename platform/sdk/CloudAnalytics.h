#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/CloudAnalyticsConfig.h"
#include "platform/sdk/CloudApp.h"
#include "platform/sdk/CloudParameter.h"
#include "platform/sdk/DependencyStatus.h"

namespace tb::sdk {

// Stand-in for the cloud app-analytics SDK. The dependency check completes on a worker thread
// of its own, as the phone SDK's does; events are delivered to the event log (sdk "cloud") the
// moment they are logged, whatever the check said: gating on readiness is the caller's choice.
class CloudAnalytics {
public:
    // Predefined event names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelEnd = "level_end";
    static constexpr const char* kEventSelectContent = "select_content";
    static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kEventJoinGroup = "join_group";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kEventPostScore = "post_score";
    static constexpr const char* kEventTutorialBegin = "tutorial_begin";
    static constexpr const char* kEventTutorialComplete = "tutorial_complete";
    static constexpr const char* kEventUnlockAchievement = "unlock_achievement";
    // Predefined parameter names.
    static constexpr const char* kParameterLevelName = "level_name";
    static constexpr const char* kParameterSuccess = "success";
    static constexpr const char* kParameterContentType = "content_type";
    static constexpr const char* kParameterItemId = "item_id";
    static constexpr const char* kParameterItemName = "item_name";
    static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterGroupId = "group_id";
    static constexpr const char* kParameterCharacter = "character";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterScore = "score";
    static constexpr const char* kParameterAchievementId = "achievement_id";

    // Sets how the next checks answer and forgets any earlier check; checks still running are
    // abandoned without completing (tests, start-up).
    static void Configure(CloudAnalyticsConfig config);

    // Checks the SDK's dependencies; `completion` runs once, on a worker thread, with the status.
    // When it says Available the default app exists from then on, and the SDK delivers its own
    // "session_start" (preceded by "first_open" the first time on this device, remembered in
    // cloud_analytics.json in the data directory).
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> completion);
    // The default app; null until a check has passed.
    static std::shared_ptr<CloudApp> DefaultInstance();
    // Blocks until every check started so far has completed (tests).
    static void WaitForChecks();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    static void LogEvent(const std::string& name, const std::vector<CloudParameter>& parameters);
};

}  // namespace tb::sdk
