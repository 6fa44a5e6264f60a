/*
 * Defines the common set of reports that analytics back-ends implement, so a caller can send the
 * same report to any of them. Every report is pure virtual: a back-end with no matching event
 * still overrides it, with an empty body. The reports return nothing, so a caller cannot tell
 * whether an event was sent, dropped or ignored. Initilize starts a back-end and may return before
 * its service is ready, as the cloud one's check finishes on a worker thread.
 */
#pragma once

#include <string>

#include "platform/sdk/AttributionAdRevenue.h"

// One analytics back-end: turns each of the game's reports into its service's event, or into
// nothing. Called on the main thread only. The argument names are the schema's.
class IAnalytics {
public:
    // Virtual so that deleting a back-end through this interface also destroys the derived class's
    // members.
    virtual ~IAnalytics() = default;

    // Overriders must keep this exact spelling, since an override is matched by name.
    virtual void Initilize() = 0;
    virtual void Analytics_SendEvent_EarnVirtualCurrency(const std::string& virtual_Currency_Name,
                                                         int value) = 0;
    virtual void Analytics_SendEvent_JoinGroup(const std::string& group_id) = 0;
    // `success` is text, not a flag; the engine back-end sends it unchanged.
    virtual void Analytics_SendEvent_LevelEnd(const std::string& levelName, const std::string& success) = 0;
    virtual void Analytics_SendEvent_LevelStart(const std::string& levelName) = 0;
    virtual void Analytics_SendEvent_LevelUp(const std::string& character, int level) = 0;
    // Two ints with a string between them: swapping level and score still compiles.
    virtual void Analytics_SendEvent_PostScore(int level, const std::string& character, int score) = 0;
    virtual void Analytics_SendEvent_SelectContent(const std::string& content_Type,
                                                   const std::string& item_id) = 0;
    // The item comes first here, while the earning report starts with the currency name. Both are
    // strings, so the compiler does not catch a mix-up.
    virtual void Analytics_SendEvent_SpendVirtualCurrency(const std::string& item_name,
                                                          const std::string& virtual_currency_name,
                                                          int value) = 0;
    virtual void Analytics_SendEvent_TutorialBegin() = 0;
    virtual void Analytics_SendEvent_TutorialComplete() = 0;
    virtual void Analytics_SendEvent_UnlockAchievement(const std::string& achievement_id) = 0;
    // `time` in seconds.
    virtual void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) = 0;
    virtual void Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type) = 0;
    // Takes the attribution SDK's whole record, unlike the two ad reports below, which take
    // separate values.
    virtual void Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue& data) = 0;
    // `data` is an event name.
    virtual void Analytics_SendEvent_Custom(const std::string& data) = 0;
    // Clicks and views take the same six arguments in the same order. Five of them are
    // neighbouring strings, so a swapped pair goes unnoticed by the compiler.
    virtual void Analytics_SendEvent_ClickAds(double revenue, const std::string& moneyType,
                                              const std::string& ad_platform, const std::string& ad_source,
                                              const std::string& ad_unit_name,
                                              const std::string& ad_format) = 0;
    virtual void Analytics_SendEvent_ViewAds(double revenue, const std::string& moneyType,
                                             const std::string& ad_platform, const std::string& ad_source,
                                             const std::string& ad_unit_name,
                                             const std::string& ad_format) = 0;
    virtual void Analytics_SendEvent_RewardType(const std::string& eventName, const std::string& typePlay,
                                                const std::string& gameTypeId) = 0;

protected:
    // Protected, so a back-end is only ever built as part of a derived class.
    IAnalytics() = default;
    // Deleting the copies makes derived back-ends non-copyable by default too, and rules out
    // slicing one through a base reference.
    IAnalytics(const IAnalytics&) = delete;
    IAnalytics& operator=(const IAnalytics&) = delete;
};
