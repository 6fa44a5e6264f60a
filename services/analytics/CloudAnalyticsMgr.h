#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdk/CloudApp.h"
#include "services/analytics/IAnalytics.h"

// The cloud app-analytics back-end. Until the SDK's dependency check has passed, every event but
// the ad impressions and clicks is dropped (none is queued); the check completes on a worker
// thread, which stores the app object and then sets the flag.
class CloudAnalyticsMgr final : public IAnalytics {
public:
    // Class-wide: set once per launch, from the SDK's worker thread, when the check passes. The
    // crash reporting reads it too.
    static inline std::atomic<bool> IsInitCloudComplete{false};

    CloudAnalyticsMgr();

    // The SDK's default app once the check has passed; null before.
    std::shared_ptr<tb::sdk::CloudApp> App() const;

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
    void Analytics_SendEvent_LevelTimePlay(const std::string& levelName, float time) override;
    void Analytics_SendEvent_TypePlay(const std::string& levelName, const std::string& type) override;
    void Analytics_SendEvent_AdRevenue(const tb::sdk::AttributionAdRevenue& data) override;
    void Analytics_SendEvent_Custom(const std::string& data) override;
    void Analytics_SendEvent_ClickAds(double revenue, const std::string& moneyType,
                                      const std::string& ad_platform, const std::string& ad_source,
                                      const std::string& ad_unit_name, const std::string& ad_format) override;
    void Analytics_SendEvent_ViewAds(double revenue, const std::string& moneyType,
                                     const std::string& ad_platform, const std::string& ad_source,
                                     const std::string& ad_unit_name, const std::string& ad_format) override;
    void Analytics_SendEvent_RewardType(const std::string& eventName, const std::string& typePlay,
                                        const std::string& gameTypeId) override;

private:
    // Outlives this back-end if the check completes after it is gone.
    struct AppSlot {
        std::mutex mutex;
        std::shared_ptr<tb::sdk::CloudApp> app;
    };
    static bool Ready() { return IsInitCloudComplete.load(std::memory_order_acquire); }

    std::shared_ptr<AppSlot> app_;
};
