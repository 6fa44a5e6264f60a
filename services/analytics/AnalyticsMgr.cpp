/*
 * Fans each analytics call out to a list of back-ends chosen by _currentType. Start builds that
 * list through Initilize, and from then on the event methods hand Forward a small lambda that
 * makes the same call on one back-end after another. Before Start the list holds nothing but what
 * AddBackend has put there, so other events are dropped without being queued. The order of the
 * list matters, because Forward stops at the first back-end whose guarded call does not succeed.
 */
#include "services/analytics/AnalyticsMgr.h"

#include <nlohmann/json.hpp>

#include "core/pattern/InvokeGuarded.h"
#include "services/analytics/AttributionAnalyticMgr.h"
#include "services/analytics/CloudAnalyticsMgr.h"
#include "services/analytics/EngineAnalyticsMgr.h"

namespace {

// The back-ends of each choice, in forwarding order.
std::vector<std::unique_ptr<IAnalytics>> MakeBackends(AnalyticsType type) {
    std::vector<std::unique_ptr<IAnalytics>> backends;
    // There is no default case: a value outside the four choices gives an empty list, and events
    // then go nowhere.
    switch (type) {
        case AnalyticsType::CloudEvents:
            backends.push_back(std::make_unique<CloudAnalyticsMgr>());
            break;
        case AnalyticsType::EngineEvents:
            backends.push_back(std::make_unique<EngineAnalyticsMgr>());
            break;
        case AnalyticsType::Attribution:
            backends.push_back(std::make_unique<AttributionAnalyticMgr>());
            break;
        case AnalyticsType::All:
            backends.push_back(std::make_unique<EngineAnalyticsMgr>());
            backends.push_back(std::make_unique<CloudAnalyticsMgr>());
            backends.push_back(std::make_unique<AttributionAnalyticMgr>());
            break;
    }
    return backends;
}

}  // namespace

void AnalyticsMgr::Start() {
    Initilize();
}

// Can be called again after _currentType changes: the old back-ends are destroyed and a new set is
// built and started.
void AnalyticsMgr::Initilize() {
    // This also removes back-ends that came from AddBackend, so those have to be added again after
    // this call.
    dicAnalytics_.clear();
    int key = 0;
    for (std::unique_ptr<IAnalytics>& backend : MakeBackends(_currentType)) {
        // Keys follow the forwarding order from 0. With All, the engine back-end is 0, cloud 1 and
        // attribution 2, and these numbers appear in the label given to InvokeGuarded.
        dicAnalytics_.emplace_back(key++, std::move(backend));
    }
    // Runs once the list is complete. Forward's stopping rule applies here too: if one back-end's
    // start does not succeed, those after it are not started.
    Forward("Initilize", [](IAnalytics& a) { a.Initilize(); });
}

// Takes ownership and ignores null. The back-end joins at the end of the list and is not started
// here, so a caller who needs it started must do that first.
void AnalyticsMgr::AddBackend(std::unique_ptr<IAnalytics> backend) {
    if (!backend) return;
    // One more than the last key, so after All's 0, 1 and 2 the next is 3; an empty list begins at
    // 0. Keys therefore stay unique and rising.
    const int key = dicAnalytics_.empty() ? 0 : dicAnalytics_.back().first + 1;
    dicAnalytics_.emplace_back(key, std::move(backend));
}

// The template can live in this source file because its callers are here as well. It runs `call`
// on the back-ends in turn, before returning, which is why the event methods may capture their
// parameters by reference.
template <class Call>
void AnalyticsMgr::Forward(const char* operation, const Call& call) {
    for (auto& [key, backend] : dicAnalytics_) {
        IAnalytics& target = *backend;
        // Returns instead of moving on to the next back-end. If back-end 0 of three does not
        // succeed, 1 and 2 miss this event, but the next event starts again from 0.
        if (!InvokeGuarded([&] { call(target); }, "Analytics back-end ", key, " in ", operation)) return;
    }
}

void AnalyticsMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                           int value) {
    Forward("EarnVirtualCurrency",
            [&](IAnalytics& a) { a.Analytics_SendEvent_EarnVirtualCurrency(virtual_Currency_Name, value); });
}

void AnalyticsMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
    Forward("JoinGroup", [&](IAnalytics& a) { a.Analytics_SendEvent_JoinGroup(group_id); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) {
    Forward("LevelEnd", [&](IAnalytics& a) { a.Analytics_SendEvent_LevelEnd(levelName, success); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
    Forward("LevelStart", [&](IAnalytics& a) { a.Analytics_SendEvent_LevelStart(levelName); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
    Forward("LevelUp", [&](IAnalytics& a) { a.Analytics_SendEvent_LevelUp(character, level); });
}

void AnalyticsMgr::Analytics_SendEvent_PostScore(int level, const std::string& character, int score) {
    Forward("PostScore", [&](IAnalytics& a) { a.Analytics_SendEvent_PostScore(level, character, score); });
}

void AnalyticsMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                                     const std::string& item_id) {
    Forward("SelectContent",
            [&](IAnalytics& a) { a.Analytics_SendEvent_SelectContent(content_Type, item_id); });
}

void AnalyticsMgr::Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                            const std::string& virtual_currency_name,
                                                            int value) {
    Forward("SpendVirtualCurrency", [&](IAnalytics& a) {
        a.Analytics_SendEvent_SpendVirtualCurrency(item_name, virtual_currency_name, value);
    });
}

void AnalyticsMgr::Analytics_SendEvent_TutorialBegin() {
    Forward("TutorialBegin", [](IAnalytics& a) { a.Analytics_SendEvent_TutorialBegin(); });
}

void AnalyticsMgr::Analytics_SendEvent_TutorialComplete() {
    Forward("TutorialComplete", [](IAnalytics& a) { a.Analytics_SendEvent_TutorialComplete(); });
}

void AnalyticsMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
    Forward("UnlockAchievement",
            [&](IAnalytics& a) { a.Analytics_SendEvent_UnlockAchievement(achievement_id); });
}

void AnalyticsMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
    Forward("LevelTimePlay", [&](IAnalytics& a) { a.Analytics_SendEvent_LevelTimePlay(levelName, time); });
}

void AnalyticsMgr::Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type) {
    Forward("TypePlay", [&](IAnalytics& a) { a.Analytics_SendEvent_TypePlay(levelName, type); });
}

// The back-ends are all given the same record by const reference, so none can alter what the next
// one sees.
void AnalyticsMgr::Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue& data) {
    Forward("AdRevenue", [&](IAnalytics& a) { a.Analytics_SendEvent_AdRevenue(data); });
}

void AnalyticsMgr::Analytics_SendEvent_Custom(const std::string& data) {
    Forward("Custom", [&](IAnalytics& a) { a.Analytics_SendEvent_Custom(data); });
}

// Forwards nothing: ad clicks reach no back-end through this hub, whichever type is chosen.
void AnalyticsMgr::Analytics_SendEvent_ClickAds(double, const std::string&, const std::string&,
                                                const std::string&, const std::string&, const std::string&) {}

// The ad back-end calls this once per impression; how many events that becomes is up to each
// analytics back-end.
void AnalyticsMgr::Analytics_SendEvent_ViewAds(double revenue, const std::string& moneyType,
                                               const std::string& ad_platform, const std::string& ad_source,
                                               const std::string& ad_unit_name,
                                               const std::string& ad_format) {
    Forward("ViewAds", [&](IAnalytics& a) {
        a.Analytics_SendEvent_ViewAds(revenue, moneyType, ad_platform, ad_source, ad_unit_name, ad_format);
    });
}

void AnalyticsMgr::Analytics_SendEvent_RewardType(const std::string& eventName, const std::string& typePlay,
                                                  const std::string& gameTypeId) {
    Forward("RewardType",
            [&](IAnalytics& a) { a.Analytics_SendEvent_RewardType(eventName, typePlay, gameTypeId); });
}

// Writes the type as its number and the back-ends as a count. The count is 0 until Start has run,
// unless AddBackend was used before.
void AnalyticsMgr::DumpFields(nlohmann::json& out) const {
    out["_currentType"] = static_cast<int>(_currentType);
    out["backends"] = dicAnalytics_.size();
}
