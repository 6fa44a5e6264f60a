/*
 * Declares the attribution back-end that the hub holds through the IAnalytics interface. The
 * public token members are filled at construction and then only read: a report picks its token,
 * lists its parameters as text pairs and hands both to the private Send. No other state is kept,
 * so reports do not depend on one another or on their order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/analytics/IAnalytics.h"

// The attribution back-end: events by token, each parameter sent twice (as a callback and as a
// partner parameter). The tokens are build settings; reports without a token of their own go
// with the empty token, which the SDK refuses.
class AttributionAnalyticMgr final : public IAnalytics {
public:
    // The tokens of this build, read when the back-end is made.
    AttributionAnalyticMgr();

    // Const, so the constructor's initialiser list is the only place to set these six, and the
    // object cannot be assigned to.
    const std::string LevelStart;
    const std::string Level_End;
    const std::string Type_Play;
    const std::string click_rv_option;
    const std::string watch_rv_begin;
    // Also the token for any reward event name that RewardType does not recognise.
    const std::string watch_rv_finish;

    // Does nothing, as construction already leaves the back-end ready.
    void Initilize() override;
    void Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                 int value) override;
    void Analytics_SendEvent_JoinGroup(const std::string& group_id) override;
    void Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) override;
    void Analytics_SendEvent_LevelStart(const std::string& levelName) override;
    void Analytics_SendEvent_LevelUp(const std::string& character, int level) override;
    void Analytics_SendEvent_PostScore(int level, const std::string& character, int score) override;
    void Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                           const std::string& item_id) override;
    void Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                  const std::string& virtual_currency_name,
                                                  int value) override;
    void Analytics_SendEvent_TutorialBegin() override;
    void Analytics_SendEvent_TutorialComplete() override;
    void Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) override;
    // Sent under Level_End, with the time as text.
    void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) override;
    void Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type) override;
    void Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue& data) override;
    // Sends only play milestones, whose tokens are looked up at the call and have no member here.
    void Analytics_SendEvent_Custom(const std::string& data) override;
    // Ignored by this back-end, as is ViewAds; ad income arrives through AdRevenue.
    void Analytics_SendEvent_ClickAds(double revenue, const std::string& moneyType,
                                      const std::string& ad_platform, const std::string& ad_source,
                                      const std::string& ad_unit_name, const std::string& ad_format) override;
    void Analytics_SendEvent_ViewAds(double revenue, const std::string& moneyType,
                                     const std::string& ad_platform, const std::string& ad_source,
                                     const std::string& ad_unit_name, const std::string& ad_format) override;
    // `eventName` only selects token and first parameter; it is not sent itself.
    void Analytics_SendEvent_RewardType(const std::string& eventName, const std::string& typePlay,
                                        const std::string& gameTypeId) override;

private:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // Static because it reads no member: the caller must pass the token it wants.
    static void Send(const std::string& token, const Parameters& parameters);
};
