#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "services/analytics/AnalyticsType.h"
#include "services/analytics/IAnalytics.h"

// The one door to analytics: every report goes to each back-end chosen by `_currentType`, in
// order. The back-ends are made at the hub's first frame, so nothing reported before it is sent.
// A back-end that throws ends that report's forwarding (later back-ends miss it) with a log
// line; the caller never sees the exception.
class AnalyticsMgr : public SingletonComponent<AnalyticsMgr> {
public:
    using Backends = std::vector<std::pair<int, std::unique_ptr<IAnalytics>>>;

    // Which back-ends Initilize creates; set in the scene.
    AnalyticsType _currentType = AnalyticsType::EngineEvents;

    void Start() override;

    // Creates the back-ends for `_currentType` (replacing any made before) and starts each.
    void Initilize();

    void Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name, int value);
    void Analytics_SendEvent_JoinGroup(const std::string& group_id);
    void Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success);
    void Analytics_SendEvent_LevelStart(const std::string& levelName);
    void Analytics_SendEvent_LevelUp(const std::string& character, int level);
    void Analytics_SendEvent_PostScore(int level, const std::string& character, int score);
    void Analytics_SendEvent_SelectContent(const std::string& content_Type, const std::string& item_id);
    void Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                  const std::string& virtual_currency_name, int value);
    void Analytics_SendEvent_TutorialBegin();
    void Analytics_SendEvent_TutorialComplete();
    void Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id);
    void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time);
    void Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type);
    void Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue& data);
    void Analytics_SendEvent_Custom(const std::string& data);
    // Ad clicks are never reported: this forwards nothing.
    void Analytics_SendEvent_ClickAds(double revenue, const std::string& moneyType,
                                      const std::string& ad_platform, const std::string& ad_source,
                                      const std::string& ad_unit_name, const std::string& ad_format);
    void Analytics_SendEvent_ViewAds(double revenue, const std::string& moneyType,
                                     const std::string& ad_platform, const std::string& ad_source,
                                     const std::string& ad_unit_name, const std::string& ad_format);
    void Analytics_SendEvent_RewardType(const std::string& eventName, const std::string& typePlay,
                                        const std::string& gameTypeId);

    // Adds a back-end after the others, not started (tools and tests of the forwarding).
    void AddBackend(std::unique_ptr<IAnalytics> backend);

    // The back-ends in forwarding order, keyed 0, 1, 2 as they were added.
    const Backends& dicAnalytics() const { return dicAnalytics_; }

    void DumpFields(nlohmann::json& out) const override;

private:
    template <class Call>
    void Forward(const char* operation, const Call& call);

    Backends dicAnalytics_;
};
