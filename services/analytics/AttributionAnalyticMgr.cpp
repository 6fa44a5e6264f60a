/*
 * Turns the hub's reports into attribution events, which are identified by a token from the build
 * settings instead of by name. The tokens for the fixed events are read once in the constructor;
 * those for play milestones are looked up when reported. Nearly every report ends in Send, which
 * builds the event and tracks it, with all values already turned into text. Ad revenue goes to the
 * SDK by its own call, and ad clicks and impressions are dropped.
 */
#include "services/analytics/AttributionAnalyticMgr.h"

#include "core/settings/BuildSettings.h"
#include "platform/base/Str.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/AnalyticsFormat.h"

namespace {

// Looks the name up in the settings current at the time of the call and passes on their reference
// without copying.
const std::string& Token(const char* eventName) {
    return BuildSettings::Current().AttributionToken(eventName);
}

// "event_play_5", "event_play_10", … "event_play_60".
bool IsPlayMilestone(const std::string& name) {
    // Compares whole names, twelve in all, so "event_play_7", "event_play_65" and "event_play_05"
    // are not milestones.
    for (int count = 5; count <= 60; count += 5) {
        if (name == tb::Str("event_play_", count)) return true;
    }
    return false;
}

}  // namespace

// Each member copies the token filed under its own name, so renaming an event means changing the
// settings key too. Later changes to the settings do not reach these copies.
AttributionAnalyticMgr::AttributionAnalyticMgr()
    : LevelStart(Token("LevelStart")),
      Level_End(Token("Level_End")),
      Type_Play(Token("Type_Play")),
      click_rv_option(Token("click_rv_option")),
      watch_rv_begin(Token("watch_rv_begin")),
      watch_rv_finish(Token("watch_rv_finish")) {}

// Parameters are added in the order given, and the event is tracked only after the last one. An
// empty list is fine and sends the bare event.
void AttributionAnalyticMgr::Send(const std::string& token, const Parameters& parameters) {
    tb::sdk::AttributionEvent event(token);
    for (const auto& [key, value] : parameters) {
        event.AddCallbackParameter(key, value);
        event.AddPartnerParameter(key, value);
    }
    tb::sdk::Attribution::TrackEvent(event);
}

// Nothing to start: the tokens are already there from the constructor.
void AttributionAnalyticMgr::Initilize() {}

// This report has no token member of its own. Numbers go through tb::Str because Parameters holds
// only strings.
void AttributionAnalyticMgr::Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                                     int value) {
    Send("", {{"VirtualCurrencyName", virtual_Currency_Name}, {"Currency", tb::Str(value)}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_JoinGroup(const std::string& group_id) {
    Send("", {{"GroupId", group_id}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_LevelEnd(const std::string& levelName,
                                                          const std::string& success) {
    Send("", {{"LevelName", levelName}, {"Success", success}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_LevelStart(const std::string& levelName) {
    Send(LevelStart, {{"game_id", levelName}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_LevelUp(const std::string& character, int level) {
    Send("", {{"Character", character}, {"Level", tb::Str(level)}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_PostScore(int level, const std::string& character,
                                                           int score) {
    Send("", {{"Level", tb::Str(level)}, {"Character", character}, {"Score", tb::Str(score)}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                                               const std::string& item_id) {
    Send("", {{"Content_Type", content_Type}, {"Items_Id", item_id}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_SpendVirtualCurrency(
    const std::string& item_name, const std::string& virtual_currency_name, int value) {
    Send("", {{"Item_Name", item_name},
              {"VirtualCurrencyName", virtual_currency_name},
              {"Currency", tb::Str(value)}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_TutorialBegin() {
    Send("", {});
}

void AttributionAnalyticMgr::Analytics_SendEvent_TutorialComplete() {
    Send("", {});
}

void AttributionAnalyticMgr::Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) {
    Send("", {{"Achievement_Id", achievement_id}});
}

// Uses the Level_End token, unlike LevelEnd above. The time is written in its short form, so 125
// seconds becomes "125".
void AttributionAnalyticMgr::Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) {
    Send(Level_End, {{"game_id", levelName}, {"time_play", AnalyticsFormat::Shortest(time)}});
}

void AttributionAnalyticMgr::Analytics_SendEvent_TypePlay(const std::string& levelName,
                                                          const std::string& type) {
    Send(Type_Play, {{"game_id", levelName}, {"game_type_id", type}});
}

// Bypasses Send: the data is handed over as it came, with no token or parameters.
void AttributionAnalyticMgr::Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue& data) {
    tb::sdk::Attribution::TrackAdRevenue(data);
}

// The milestone test comes first, so no token is looked up for any other name; "event_play_10" is
// sent and "event_play_7" ends here.
void AttributionAnalyticMgr::Analytics_SendEvent_Custom(const std::string& data) {
    if (IsPlayMilestone(data)) Send(Token(data.c_str()), {});
}

void AttributionAnalyticMgr::Analytics_SendEvent_ClickAds(double, const std::string&, const std::string&,
                                                          const std::string&, const std::string&,
                                                          const std::string&) {}

void AttributionAnalyticMgr::Analytics_SendEvent_ViewAds(double, const std::string&, const std::string&,
                                                         const std::string&, const std::string&,
                                                         const std::string&) {}

// Three outcomes from the event name: "event_watch_reward" is the offer, "watch_rv_begin" the
// start, and any other name, even an unknown one, counts as finished.
void AttributionAnalyticMgr::Analytics_SendEvent_RewardType(const std::string& eventName,
                                                            const std::string& typePlay,
                                                            const std::string& gameTypeId) {
    Parameters parameters;
    // A pointer to one of the members, so the choice copies no string; it starts at the finish
    // token, which the last branch leaves in place.
    const std::string* token = &watch_rv_finish;
    if (eventName == "event_watch_reward") {
        token = &click_rv_option;
        parameters.emplace_back("rv_click", "rv_click");
    } else if (eventName == "watch_rv_begin") {
        token = &watch_rv_begin;
        parameters.emplace_back("rv_state", "rv_begin");
    } else {
        parameters.emplace_back("rv_state", "rv_finish");
    }
    // Added after the branch so the state or click parameter comes first and these two follow in
    // all three cases.
    parameters.emplace_back("game_id", typePlay);
    parameters.emplace_back("game_type_id", gameTypeId);
    Send(*token, parameters);
}
