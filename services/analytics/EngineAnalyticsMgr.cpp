/*
 * Forwards the game's reports to the engine's analytics service, one custom event per report. The
 * report methods build a fixed event name and a short list of named parameters, then hand both to
 * EngineAnalytics::CustomEvent. Strings go through as the caller gave them, integers are widened
 * by Whole, and a play time is turned into text by AnalyticsFormat. The methods here keep no state
 * and check no ready flag, so no call depends on an earlier one. Ad, custom-name and reward
 * reports have empty bodies and send nothing to this service.
 */
#include "services/analytics/EngineAnalyticsMgr.h"

#include "platform/sdk/EngineAnalytics.h"
#include "services/analytics/AnalyticsFormat.h"

namespace {

using tb::sdk::EngineAnalytics;

// Integers go as numbers; the service takes 64-bit ones.
long long Whole(int value) {
    // Widening from int keeps sign and value, so a balance change of -5 is still -5 as a 64-bit
    // number.
    return value;
}

}  // namespace

// Nothing to set up on this side: the methods below call the service directly and never test
// whether this ran.
void EngineAnalyticsMgr::Initilize() {}

void EngineAnalyticsMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                                 int value) {
    // The "Currency" parameter carries the amount and "VirtualCurrencyName" the kind.
    // SpendVirtualCurrency uses the same two keys, so a change to either key has to be made in
    // both places to keep earning and spending comparable.
    EngineAnalytics::CustomEvent(
        "EarnVirtualCurrency", {{"VirtualCurrencyName", virtual_Currency_Name}, {"Currency", Whole(value)}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
    EngineAnalytics::CustomEvent("JoinGroup", {{"GroupId", group_id}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName,
                                                      const std::string& success) {
    // The outcome is text, passed on exactly as the caller worded it; no value is checked or
    // normalised here.
    EngineAnalytics::CustomEvent("LevelEnd", {{"LevelName", levelName}, {"Success", success}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
    EngineAnalytics::CustomEvent("LevelStart", {{"LevelName", levelName}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
    EngineAnalytics::CustomEvent("LevelUp", {{"Character", character}, {"Level", Whole(level)}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_PostScore(int level, const std::string& character, int score) {
    // Level and score are both plain ints in the signature, so the parameter keys are what tells
    // them apart in the event.
    EngineAnalytics::CustomEvent(
        "PostScore", {{"Level", Whole(level)}, {"Character", character}, {"Score", Whole(score)}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                                           const std::string& item_id) {
    EngineAnalytics::CustomEvent("SelectContent", {{"Content_Type", content_Type}, {"Items_Id", item_id}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                                  const std::string& virtual_currency_name,
                                                                  int value) {
    EngineAnalytics::CustomEvent("SpendVirtualCurrency", {{"Item_Name", item_name},
                                                          {"VirtualCurrencyName", virtual_currency_name},
                                                          {"Currency", Whole(value)}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_TutorialBegin() {
    // No parameters: the event name is the whole report.
    EngineAnalytics::CustomEvent("TutorialBegin");
}

void EngineAnalyticsMgr::Analytics_SendEvent_TutorialComplete() {
    EngineAnalytics::CustomEvent("TutorialComplete");
}

void EngineAnalyticsMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
    EngineAnalytics::CustomEvent("UnlockAchievement", {{"Achievement_Id", achievement_id}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
    // The event name is "Level_End" with an underscore, a different string from the "LevelEnd"
    // that Analytics_SendEvent_LevelEnd sends. The time goes through the formatter first instead
    // of being sent as a raw float.
    EngineAnalytics::CustomEvent(
        "Level_End", {{"LevelName", levelName}, {"TimePlay", AnalyticsFormat::TwoDigitsTwoDecimals(time)}});
}

void EngineAnalyticsMgr::Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type) {
    EngineAnalytics::CustomEvent("Type_Play", {{"LevelName", levelName}, {"Type", type}});
}

// The interface makes these reports pure virtual, so they need a body even though this back-end
// sends nothing for them.
void EngineAnalyticsMgr::Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue&) {}
void EngineAnalyticsMgr::Analytics_SendEvent_Custom(const std::string&) {}
void EngineAnalyticsMgr::Analytics_SendEvent_ClickAds(double, const std::string&, const std::string&,
                                                      const std::string&, const std::string&,
                                                      const std::string&) {}
void EngineAnalyticsMgr::Analytics_SendEvent_ViewAds(double, const std::string&, const std::string&,
                                                     const std::string&, const std::string&,
                                                     const std::string&) {}
void EngineAnalyticsMgr::Analytics_SendEvent_RewardType(const std::string&, const std::string&,
                                                        const std::string&) {}
