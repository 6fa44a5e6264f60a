/*
 * Sends the hub's reports to the cloud analytics SDK, which first has to check its dependencies.
 * Initilize starts that check and returns; its callback stores the app in a slot shared with this
 * object and then raises the static IsInitCloudComplete flag. Most reports ask Ready() first and
 * are dropped, not queued, when it says no, so what is reported too early is lost. The two ad
 * events skip that question, and ad revenue is not sent from here.
 */
#include "services/analytics/CloudAnalyticsMgr.h"

#include <exception>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdk/CloudAnalytics.h"
#include "services/analytics/AnalyticsFormat.h"

namespace {

using tb::sdk::CloudAnalytics;
using tb::sdk::CloudParameter;

// The ad events' parameters; the currency is always US dollars, whatever the caller says.
std::vector<CloudParameter> AdParameters(double revenue, const std::string& ad_platform,
                                         const std::string& ad_source, const std::string& ad_unit_name,
                                         const std::string& ad_format) {
    // Used for clicks and impressions alike, so both carry the same keys in the same order. The
    // revenue stays a number and is not turned into text.
    return {{"ad_platform", ad_platform}, {"ad_source", ad_source}, {"ad_unit_name", ad_unit_name},
            {"ad_format", ad_format},     {"value", revenue},       {"currency", "USD"}};
}

}  // namespace

// The slot exists from construction on, so App() and the callback can use it without a null check.
CloudAnalyticsMgr::CloudAnalyticsMgr() : app_(std::make_shared<AppSlot>()) {}

// Returns a shared pointer copied under the lock, so the caller keeps the app alive after the lock
// is gone. The lock is needed because the check's callback may be writing the slot at the same
// time.
std::shared_ptr<tb::sdk::CloudApp> CloudAnalyticsMgr::App() const {
    std::lock_guard<std::mutex> lock(app_->mutex);
    return app_->app;
}

void CloudAnalyticsMgr::Initilize() {
    // Captures the slot and not `this`: the check may finish after this back-end is destroyed, for
    // example when the hub replaces its back-ends, and the shared slot then still exists.
    CloudAnalytics::CheckAndFixDependenciesAsync([slot = app_](tb::sdk::DependencyStatus status) {
        // A failed check stores no app and leaves the flag unset. Nothing here tries again, so the
        // guarded reports stay silent unless Initilize is called anew.
        if (status != tb::sdk::DependencyStatus::Available) {
            tb::LogError("Could not resolve all the cloud SDK's dependencies: ",
                         tb::sdk::DependencyStatusName(status));
            return;
        }
        {
            // Held in its own block, so the mutex is already free when the flag is raised.
            std::lock_guard<std::mutex> lock(slot->mutex);
            slot->app = CloudAnalytics::DefaultInstance();
        }
        // After the app is stored, so whoever sees the flag sees the app.
        IsInitCloudComplete.store(true, std::memory_order_release);
    });
}

// The pattern of the guarded reports: leave at once if not ready, then log under the SDK's own
// event and parameter names.
void CloudAnalyticsMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                                int value) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(CloudAnalytics::kEventEarnVirtualCurrency,
                             {{CloudAnalytics::kParameterVirtualCurrencyName, virtual_Currency_Name},
                              {CloudAnalytics::kParameterValue, value}});
}

void CloudAnalyticsMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
    if (!Ready()) return;
    // Logs the failure here and throws it on, so the caller still learns of it; through the hub,
    // that ends the forwarding of this report.
    try {
        CloudAnalytics::LogEvent(CloudAnalytics::kEventJoinGroup, CloudAnalytics::kParameterGroupId,
                                 group_id);
    } catch (const std::exception& e) {
        tb::LogError(e.what());
        throw;
    }
}

// Shares the level_end event with LevelTimePlay below, so its "success" value can be either this
// text or a play time.
void CloudAnalyticsMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName,
                                                     const std::string& success) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(
        CloudAnalytics::kEventLevelEnd,
        {{CloudAnalytics::kParameterLevelName, levelName}, {CloudAnalytics::kParameterSuccess, success}});
}

void CloudAnalyticsMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(CloudAnalytics::kEventLevelStart, CloudAnalytics::kParameterLevelName,
                             levelName);
}

void CloudAnalyticsMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(CloudAnalytics::kEventLevelUp, {{CloudAnalytics::kParameterCharacter, character},
                                                             {CloudAnalytics::kParameterLevel, level}});
}

// Takes the level first but lists the score first; the order of the list is the order in which the
// event shows its parameters.
void CloudAnalyticsMgr::Analytics_SendEvent_PostScore(int level, const std::string& character, int score) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(CloudAnalytics::kEventPostScore,
                             {{CloudAnalytics::kParameterScore, score},
                              {CloudAnalytics::kParameterCharacter, character},
                              {CloudAnalytics::kParameterLevel, level}});
}

void CloudAnalyticsMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                                          const std::string& item_id) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(
        CloudAnalytics::kEventSelectContent,
        {{CloudAnalytics::kParameterContentType, content_Type}, {CloudAnalytics::kParameterItemId, item_id}});
}

void CloudAnalyticsMgr::Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                                 const std::string& virtual_currency_name,
                                                                 int value) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(CloudAnalytics::kEventSpendVirtualCurrency,
                             {{CloudAnalytics::kParameterItemName, item_name},
                              {CloudAnalytics::kParameterVirtualCurrencyName, virtual_currency_name},
                              {CloudAnalytics::kParameterValue, value}});
}

void CloudAnalyticsMgr::Analytics_SendEvent_TutorialBegin() {
    if (Ready()) CloudAnalytics::LogEvent(CloudAnalytics::kEventTutorialBegin);
}

void CloudAnalyticsMgr::Analytics_SendEvent_TutorialComplete() {
    if (Ready()) CloudAnalytics::LogEvent(CloudAnalytics::kEventTutorialComplete);
}

void CloudAnalyticsMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(CloudAnalytics::kEventUnlockAchievement, CloudAnalytics::kParameterAchievementId,
                             achievement_id);
}

// The time travels as text in the "success" parameter: 7 seconds is sent as "07.00" and 125 as
// "125.00".
void CloudAnalyticsMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(
        CloudAnalytics::kEventLevelEnd,
        {{CloudAnalytics::kParameterLevelName, levelName},
         {CloudAnalytics::kParameterSuccess, AnalyticsFormat::TwoDigitsTwoDecimals(time)}});
}

// Also a select_content event, but with the level name and the type as content type, and no item
// id as in SelectContent.
void CloudAnalyticsMgr::Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(
        CloudAnalytics::kEventSelectContent,
        {{CloudAnalytics::kParameterLevelName, levelName}, {CloudAnalytics::kParameterContentType, type}});
}

// Left empty: the cloud learns ad income from the "value" of the impression events.
void CloudAnalyticsMgr::Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue&) {}

// The text is itself the event name and goes without parameters. Names are not filtered as in the
// attribution back-end, so "event_play_7" is sent here.
void CloudAnalyticsMgr::Analytics_SendEvent_Custom(const std::string& data) {
    if (Ready()) CloudAnalytics::LogEvent(data);
}

// The money type is left unnamed because AdParameters fixes the currency. The hub does not forward
// clicks, so this runs only when called directly on the back-end.
void CloudAnalyticsMgr::Analytics_SendEvent_ClickAds(double revenue, const std::string&,
                                                     const std::string& ad_platform,
                                                     const std::string& ad_source,
                                                     const std::string& ad_unit_name,
                                                     const std::string& ad_format) {
    CloudAnalytics::LogEvent("ad_click",
                             AdParameters(revenue, ad_platform, ad_source, ad_unit_name, ad_format));
}

// Sends the same parameters under two event names, without asking Ready(), so impressions before
// the check is done are still handed to the SDK.
void CloudAnalyticsMgr::Analytics_SendEvent_ViewAds(double revenue, const std::string&,
                                                    const std::string& ad_platform,
                                                    const std::string& ad_source,
                                                    const std::string& ad_unit_name,
                                                    const std::string& ad_format) {
    // An impression that cannot be reported is not worth failing the ad over.
    try {
        // Built inside the try, so a failure while copying the strings is swallowed as well. If
        // the first event throws, the second is not attempted.
        const std::vector<CloudParameter> parameters =
            AdParameters(revenue, ad_platform, ad_source, ad_unit_name, ad_format);
        CloudAnalytics::LogEvent("ad_impression2", parameters);
        CloudAnalytics::LogEvent("ad_impression", parameters);
    } catch (...) {
    }
}

// The event name serves three times, as the event, as the key of its first parameter and as that
// parameter's value: "watch_rv_begin" gives watch_rv_begin with "watch_rv_begin":"watch_rv_begin"
// ahead of TypePlay and GameTypeID. Unknown names are passed on unchanged.
void CloudAnalyticsMgr::Analytics_SendEvent_RewardType(const std::string& eventName,
                                                       const std::string& typePlay,
                                                       const std::string& gameTypeId) {
    if (!Ready()) return;
    CloudAnalytics::LogEvent(eventName,
                             {{eventName, eventName}, {"TypePlay", typePlay}, {"GameTypeID", gameTypeId}});
}
