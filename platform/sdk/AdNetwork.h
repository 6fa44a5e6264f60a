#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/engine/EngineSubsystem.h"
#include "platform/math/Color.h"
#include "platform/sdk/AdFormat.h"
#include "platform/sdk/AdInfo.h"
#include "platform/sdk/AdNetworkConfig.h"
#include "platform/sdk/BannerAdEvents.h"
#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/FullScreenAdEvents.h"
#include "platform/sdk/Signal.h"

namespace tb {
class Engine;
}

namespace tb::sdk {

class AdOverlay;
class BannerStrip;

// Stand-in for the ad-mediation SDK, one per engine. It starts after a delay once it has a
// well-formed key, loads ads by ad-unit id after a delay with the configured fill rate (a load
// that does not fill fails with the configured code), and shows full-screen ads as an overlay
// (AdOverlay) and the banner as a strip (BannerStrip). Every event is raised on the main thread
// in a later frame than the call that caused it, never inside it. The key is never logged.
//
// A full-screen ad: shown → displayed and revenue paid at once → the countdown → (rewarded: the
// reward) → closed by the player (or by itself in headless runs) → hidden. A rewarded ad closed
// before its countdown has run out pays nothing. Loading or loaded units ignore a new load; a
// shown ad must be loaded again.
class AdNetwork : public EngineSubsystem {
public:
    static AdNetwork& Install(Engine& engine, AdNetworkConfig config = {});
    // The current engine's; null when none is installed.
    static AdNetwork* Current();

    explicit AdNetwork(AdNetworkConfig config);
    ~AdNetwork() override;

    const AdNetworkConfig& Config() const { return config_; }
    void SetConfig(AdNetworkConfig config);
    // Off: no load fills from now on, whatever the fill rate (a script's `ads off`, for pictures
    // no ad covers); ads already loaded stay. On: the configured fill rate again.
    void SetFillsAds(bool fills) { fillsAds_ = fills; }

    void SetSdkKey(std::string sdkKey);
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }

    Signal<> OnSdkInitializedEvent;
    FullScreenAdEvents Interstitial;
    FullScreenAdEvents Rewarded;
    FullScreenAdEvents AppOpen;
    BannerAdEvents Banner;

    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }
    void LoadAppOpenAd(const std::string& adUnitId) { Load(AdFormat::AppOpen, adUnitId); }
    bool IsAppOpenAdReady(const std::string& adUnitId) const { return IsReady(AdFormat::AppOpen, adUnitId); }
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = {}) {
        Show(AdFormat::AppOpen, adUnitId, placement);
    }

    // The banner of an ad-unit id: created once (it starts loading at once, and keeps itself
    // loaded), then only shown and hidden.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // What is on screen.
    bool IsShowingFullScreenAd() const { return showing_ != nullptr; }
    std::optional<AdFormat> ShowingFormat() const;
    // Seconds left on the countdown of the ad on screen (0 when none).
    double CountdownLeft() const;
    bool IsBannerVisible(const std::string& adUnitId) const;
    std::optional<std::string> BannerExtraParameter(const std::string& adUnitId,
                                                    const std::string& key) const;
    std::optional<Color> BannerBackgroundColor(const std::string& adUnitId) const;
    // The player's two gestures: the close button (ignored while it is not there) and a tap on the ad.
    void CloseAd();
    void ClickAd();

    // Load requests the SDK has received for a format, duplicates included (tests).
    int LoadRequests(AdFormat format) const;
    // Unscaled seconds since install.
    double Now() const { return now_; }

    void Animate(float dt, float unscaledDt) override;
    void Shutdown(Engine& engine) override;

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        double due = 0;  // when a load completes; negative: waits for the SDK to start
        AdInfo info;
    };
    struct BannerAd {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background = Color::black();
        std::map<std::string, std::string> extras;
        bool wanted = false;  // shown by the game
        bool loaded = false;
        bool impressionCounted = false;
        double nextLoad = -1;  // negative: waits for the SDK to start
        AdInfo info;
        std::unique_ptr<BannerStrip> strip;
    };
    struct Showing;

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    FullScreenAdEvents& EventsOf(AdFormat format);
    std::map<std::string, Unit>& UnitsOf(AdFormat format);
    const std::map<std::string, Unit>* UnitsOf(AdFormat format) const;
    double RevenueOf(AdFormat format) const;
    AdInfo MakeInfo(AdFormat format, const std::string& adUnitId) const;
    bool Fills();
    // Raises an event in the next pass of Animate.
    void Raise(std::function<void()> event);
    void CompleteLoads();
    void UpdateBanners();
    void UpdateShowing();
    void RefreshBannerStrip(BannerAd& banner);
    bool AutoCloses() const;

    AdNetworkConfig config_;
    bool fillsAds_ = true;
    Rng rng_;
    double now_ = 0;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    double initDue_ = 0;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewardeds_;
    std::map<std::string, Unit> appOpens_;
    std::map<std::string, BannerAd> banners_;
    std::unique_ptr<Showing> showing_;
    std::vector<std::function<void()>> raised_;
    std::map<AdFormat, int> loadRequests_;
};

}  // namespace tb::sdk
