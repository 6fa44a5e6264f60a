/*
 * Simulates an ad service in memory: calls change state and queue events, and Animate moves
 * everything on. Each frame it advances an unscaled clock, finishes the SDK start when due,
 * completes loads, refreshes banners and runs the ad on screen, then delivers the queued events. A
 * full-screen unit goes from Idle to Loading to Ready, and back to Idle when it is shown or its
 * load fails. A negative time marks work asked for before the SDK started and is replaced at the
 * start.
 */
#include "platform/sdk/AdNetwork.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/BannerStrip.h"

namespace tb::sdk {

namespace {

constexpr const char* kNetworkName = "Tamblo Test Network";
constexpr double kHeadlessAutoCloseSeconds = 1.0;
// The wait after a failed banner load when the configured refresh is 0, so that a failure is not
// retried every frame.
constexpr double kBannerRetrySeconds = 30.0;

// Checks only the shape: exactly 86 letters, digits, '-' or '_'. The cast is needed because
// isalnum is undefined for negative char values.
bool IsWellFormedKey(const std::string& key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

// Without a configured seed this takes a draw from the shared random stream, so each unseeded
// SetConfig advances that stream too.
std::uint32_t SeedOf(const AdNetworkConfig& config) {
    if (config.seed) return *config.seed;
    return static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
}

}  // namespace

// The full-screen ad on screen. It exists exactly as long as the ad does: a non-null showing_
// means one is up, and resetting it destroys the overlay as well.
struct AdNetwork::Showing {
    AdFormat format;
    std::string adUnitId;
    AdInfo info;
    double shownAt = 0;
    bool countdownDone = false;
    std::unique_ptr<AdOverlay> overlay;
};

AdNetwork& AdNetwork::Install(Engine& engine, AdNetworkConfig config) {
    AdNetwork* network = engine.GetSubsystem<AdNetwork>();
    if (network) {
        // A second install keeps the same object, so its subscriptions, loaded ads and clock carry
        // over and only the settings change.
        network->SetConfig(config);
    } else {
        network = &engine.AddSubsystem(std::make_unique<AdNetwork>(config));
    }
    // The handler holds a plain pointer to the network, which is why Shutdown has to take it back.
    engine.Automator().SetAdsHandler([network](bool on) { network->SetFillsAds(on); });
    return *network;
}

AdNetwork* AdNetwork::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSubsystem<AdNetwork>() : nullptr;
}

AdNetwork::AdNetwork(AdNetworkConfig config) : config_(config), rng_(SeedOf(config)) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// deleting them needs the full definitions.
AdNetwork::~AdNetwork() = default;

// Restarts the fill draws, so setting the same seed again repeats the same sequence. Load times
// already set stay as they are, while the countdown is read from the config each frame and changes
// even for an ad on screen.
void AdNetwork::SetConfig(AdNetworkConfig config) {
    config_ = config;
    rng_.InitState(SeedOf(config));
}

void AdNetwork::SetSdkKey(std::string sdkKey) {
    sdkKey_ = std::move(sdkKey);
}

// Repeated calls during or after the start do nothing. A malformed key leaves both flags false, so
// the caller can set another key and call again.
void AdNetwork::InitializeSdk() {
    if (initializing_ || initialized_) return;
    if (!IsWellFormedKey(sdkKey_)) {
        LogError("The mediation SDK has no well-formed SDK key and does not start");
        return;
    }
    initializing_ = true;
    initDue_ = now_ + config_.initSeconds;
}

// The default branch also takes Banner, so this is for the full-screen formats only; banner events
// are emitted through the Banner member directly.
FullScreenAdEvents& AdNetwork::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return Rewarded;
        case AdFormat::AppOpen:
            return AppOpen;
        default:
            return Interstitial;
    }
}

std::map<std::string, AdNetwork::Unit>& AdNetwork::UnitsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return rewardeds_;
        case AdFormat::AppOpen:
            return appOpens_;
        default:
            return interstitials_;
    }
}

const std::map<std::string, AdNetwork::Unit>* AdNetwork::UnitsOf(AdFormat format) const {
    // The cast changes nothing in the object: the other overload only picks one of three members.
    return &const_cast<AdNetwork*>(this)->UnitsOf(format);
}

double AdNetwork::RevenueOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Rewarded:
            return config_.rewardedRevenue;
        case AdFormat::AppOpen:
            return config_.appOpenRevenue;
        case AdFormat::Banner:
            return config_.bannerRevenue;
        default:
            return config_.interstitialRevenue;
    }
}

AdInfo AdNetwork::MakeInfo(AdFormat format, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = AdFormatLabel(format);
    info.networkName = kNetworkName;
    info.networkPlacement = "local";
    info.revenue = RevenueOf(format);
    return info;
}

// Draws a random number only for a rate strictly between 0 and 1. Loads refused by the switch or
// decided by a rate of 0 or 1 leave the sequence where it was.
bool AdNetwork::Fills() {
    if (!fillsAds_) return false;
    if (config_.fillRate >= 1.0f) return true;
    if (config_.fillRate <= 0.0f) return false;
    return rng_.Value() < config_.fillRate;
}

// Events must capture copies, not references into units or showing_, since those may be reset
// before the event runs.
void AdNetwork::Raise(std::function<void()> event) {
    raised_.push_back(std::move(event));
}

bool AdNetwork::AutoCloses() const {
    return config_.autoCloseSeconds.has_value() || Application::IsHeadless();
}

int AdNetwork::LoadRequests(AdFormat format) const {
    auto it = loadRequests_.find(format);
    return it == loadRequests_.end() ? 0 : it->second;
}

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    // Counted before any check, so ignored duplicates and empty ids are included.
    ++loadRequests_[format];
    if (adUnitId.empty()) {
        // An empty id creates no unit and waits for neither the SDK start nor the load delay; its
        // failure goes out in the next frame.
        Raise([this, format] {
            EventsOf(format).OnAdLoadFailedEvent.Emit("",
                                                      AdError{AdErrorCode::InvalidAdUnitId, "No ad-unit id"});
        });
        return;
    }
    Unit& unit = UnitsOf(format)[adUnitId];
    if (unit.state != UnitState::Idle) return;
    unit.state = UnitState::Loading;
    // Before the start the time is unknown, hence -1. With a start at 0.5 s and a load time of 1
    // s, Animate later sets it to 1.5 s.
    unit.due = initialized_ ? now_ + config_.loadSeconds : -1;
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto* units = UnitsOf(format);
    auto it = units->find(adUnitId);
    return it != units->end() && it->second.state == UnitState::Ready;
}

// Tests for an ad on screen before it looks at the unit, so a refused ad stays loaded and can be
// shown later.
void AdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    auto displayFailed = [this, format, adUnitId](AdErrorCode code, const char* message) {
        AdInfo info = MakeInfo(format, adUnitId);
        // The message is kept as a bare pointer until delivery, so callers must pass string
        // literals.
        Raise([this, format, adUnitId, code, message, info] {
            EventsOf(format).OnAdDisplayFailedEvent.Emit(adUnitId, AdError{code, message}, info);
        });
    };
    if (showing_) {
        displayFailed(AdErrorCode::FullscreenAdAlreadyShowing, "Another full-screen ad is on screen");
        return;
    }
    auto& units = UnitsOf(format);
    auto it = units.find(adUnitId);
    if (it == units.end() || it->second.state != UnitState::Ready) {
        displayFailed(AdErrorCode::FullscreenAdNotReady, "No ad is loaded for this ad unit");
        return;
    }
    // Copied before the unit is reset below, which would wipe the ad's info.
    AdInfo info = it->second.info;
    info.placement = placement;
    it->second = Unit{};  // a shown ad is used up
    // By now the ad is already used up, so after this failure the unit has to be loaded again.
    if (config_.displayFailure) {
        const AdErrorCode code = *config_.displayFailure;
        Raise([this, format, adUnitId, code, info] {
            EventsOf(format).OnAdDisplayFailedEvent.Emit(
                adUnitId, AdError{code, "The ad could not be displayed"}, info);
        });
        return;
    }
    showing_ = std::make_unique<Showing>();
    showing_->format = format;
    showing_->adUnitId = adUnitId;
    showing_->info = info;
    showing_->shownAt = now_;
    showing_->overlay = std::make_unique<AdOverlay>(
        format, [this] { CloseAd(); }, [this] { ClickAd(); });
    showing_->overlay->SetCountdown(config_.countdownSeconds);
    // One closure emits both events, so nothing can come between displayed and revenue paid.
    Raise([this, format, adUnitId, info] {
        EventsOf(format).OnAdDisplayedEvent.Emit(adUnitId, info);
        EventsOf(format).OnAdRevenuePaidEvent.Emit(adUnitId, info);
    });
}

std::optional<AdFormat> AdNetwork::ShowingFormat() const {
    if (!showing_) return std::nullopt;
    return showing_->format;
}

// Clamped at 0: for an ad shown at 10 s with a 5 s countdown, 12 s gives 3 and 16 s gives 0.
double AdNetwork::CountdownLeft() const {
    if (!showing_) return 0;
    return std::max(0.0, config_.countdownSeconds - (now_ - showing_->shownAt));
}

void AdNetwork::CloseAd() {
    if (!showing_) return;
    // countdownDone is set by UpdateShowing, so even with a countdown of 0 an interstitial needs
    // one frame before it can close.
    if (showing_->format != AdFormat::Rewarded && !showing_->countdownDone) return;
    // The copies are taken first because the reset below destroys their source.
    const AdFormat format = showing_->format;
    const std::string adUnitId = showing_->adUnitId;
    const AdInfo info = showing_->info;
    showing_.reset();
    Raise([this, format, adUnitId, info] { EventsOf(format).OnAdHiddenEvent.Emit(adUnitId, info); });
}

void AdNetwork::ClickAd() {
    if (!showing_) return;
    const AdFormat format = showing_->format;
    const std::string adUnitId = showing_->adUnitId;
    const AdInfo info = showing_->info;
    Raise([this, format, adUnitId, info] { EventsOf(format).OnAdClickedEvent.Emit(adUnitId, info); });
}

// A second call for the same id is counted as a request but keeps the existing banner, its
// position included.
void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    ++loadRequests_[AdFormat::Banner];
    if (banners_.count(adUnitId)) return;
    BannerAd& banner = banners_[adUnitId];
    banner.position = position;
    banner.strip = std::make_unique<BannerStrip>(position);
    banner.nextLoad = initialized_ ? now_ + config_.loadSeconds : -1;
}

void AdNetwork::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) {
    auto it = banners_.find(adUnitId);
    // Extras have no effect on the strip; they are kept for BannerExtraParameter to return.
    if (it != banners_.end()) it->second.extras[key] = value;
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.background = color;
    if (it->second.strip) it->second.strip->SetBackgroundColor(color);
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    // The wish is remembered even when nothing has loaded yet; the strip then appears as soon as a
    // load fills.
    it->second.wanted = true;
    RefreshBannerStrip(it->second);
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    it->second.wanted = false;
    RefreshBannerStrip(it->second);
}

bool AdNetwork::IsBannerVisible(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it != banners_.end() && it->second.strip && it->second.strip->Visible();
}

std::optional<std::string> AdNetwork::BannerExtraParameter(const std::string& adUnitId,
                                                           const std::string& key) const {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return std::nullopt;
    auto extra = it->second.extras.find(key);
    if (extra == it->second.extras.end()) return std::nullopt;
    return extra->second;
}

std::optional<Color> AdNetwork::BannerBackgroundColor(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return std::nullopt;
    return it->second.background;
}

// Brings the strip in line with the two flags. Called whenever one of them changes, and after each
// new banner ad, which has impressionCounted cleared and so earns at once if it is visible.
void AdNetwork::RefreshBannerStrip(BannerAd& banner) {
    const bool visible = banner.wanted && banner.loaded;
    if (banner.strip) banner.strip->SetVisible(visible);
    if (!visible || banner.impressionCounted) return;
    // Each loaded banner earns once, the first time it is on screen.
    banner.impressionCounted = true;
    const std::string adUnitId = banner.info.adUnitIdentifier;
    const AdInfo info = banner.info;
    Raise([this, adUnitId, info] { Banner.OnAdRevenuePaidEvent.Emit(adUnitId, info); });
}

void AdNetwork::CompleteLoads() {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        for (auto& [adUnitId, unit] : UnitsOf(format)) {
            // Skips units not loading, those waiting for the SDK start and those not yet due.
            if (unit.state != UnitState::Loading || unit.due < 0 || now_ < unit.due) continue;
            // A named copy, since C++17 lambdas cannot capture a structured binding.
            const std::string id = adUnitId;
            if (Fills()) {
                unit.state = UnitState::Ready;
                unit.info = MakeInfo(format, id);
                const AdInfo info = unit.info;
                Raise([this, format, id, info] { EventsOf(format).OnAdLoadedEvent.Emit(id, info); });
            } else {
                // Back to Idle, so the next Load for this id is accepted.
                unit = Unit{};
                const AdError error{config_.failureCode, "The ad network had no ad to fill the request"};
                Raise([this, format, id, error] { EventsOf(format).OnAdLoadFailedEvent.Emit(id, error); });
            }
        }
    }
}

void AdNetwork::UpdateBanners() {
    for (auto& [adUnitId, banner] : banners_) {
        if (banner.nextLoad < 0 || now_ < banner.nextLoad) continue;
        const std::string id = adUnitId;
        const double retry =
            config_.bannerRefreshSeconds > 0 ? config_.bannerRefreshSeconds : kBannerRetrySeconds;
        if (Fills()) {
            banner.loaded = true;
            banner.impressionCounted = false;
            banner.info = MakeInfo(AdFormat::Banner, id);
            // Infinity is never reached, so with a refresh of 0 a filled banner stays for good.
            // With a refresh of 10, a banner filled at 1 s is due again at 11 s.
            banner.nextLoad = config_.bannerRefreshSeconds > 0 ? now_ + config_.bannerRefreshSeconds
                                                               : std::numeric_limits<double>::infinity();
            const AdInfo info = banner.info;
            Raise([this, id, info] { Banner.OnAdLoadedEvent.Emit(id, info); });
            RefreshBannerStrip(banner);
        } else {
            // An earlier banner stays loaded and visible when its replacement does not fill.
            banner.nextLoad = now_ + retry;
            const AdError error{config_.failureCode, "The ad network had no ad to fill the request"};
            Raise([this, id, error] { Banner.OnAdLoadFailedEvent.Emit(id, error); });
        }
    }
}

void AdNetwork::UpdateShowing() {
    if (!showing_) return;
    const double left = CountdownLeft();
    showing_->overlay->SetCountdown(left);
    // The flag lets the reward be raised once only. It is queued before any automatic close below,
    // so the reward arrives ahead of the hidden event.
    if (left <= 0 && !showing_->countdownDone) {
        showing_->countdownDone = true;
        if (showing_->format == AdFormat::Rewarded) {
            const std::string adUnitId = showing_->adUnitId;
            const AdInfo info = showing_->info;
            Raise([this, adUnitId, info] {
                Rewarded.OnAdReceivedRewardEvent.Emit(adUnitId, AdReward{"reward", 1}, info);
            });
        }
    }
    if (showing_->countdownDone && AutoCloses()) {
        const double after = config_.autoCloseSeconds.value_or(kHeadlessAutoCloseSeconds);
        // With a 5 s countdown and 1 s after it, the ad closes 6 s after it was shown. CloseAd
        // clears showing_, so nothing may use it after this line.
        if (now_ - showing_->shownAt >= config_.countdownSeconds + after) CloseAd();
    }
}

// The start comes before the loads, so with a load time of 0 waiting loads complete in the same
// frame, and their events still follow the initialised event.
void AdNetwork::Animate(float, float unscaledDt) {
    now_ += unscaledDt;
    if (initializing_ && now_ >= initDue_) {
        initializing_ = false;
        initialized_ = true;
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
            for (auto& [id, unit] : UnitsOf(format)) {
                if (unit.state == UnitState::Loading && unit.due < 0) unit.due = now_ + config_.loadSeconds;
            }
        }
        for (auto& [id, banner] : banners_) {
            if (banner.nextLoad < 0) banner.nextLoad = now_ + config_.loadSeconds;
        }
        Raise([this] { OnSdkInitializedEvent.Emit(); });
    }
    CompleteLoads();
    UpdateBanners();
    UpdateShowing();
    // Events raised by the handlers below wait for the next frame.
    std::vector<std::function<void()>> events;
    // Swapping also keeps the loop valid: a handler that calls Load or Show may append to raised_,
    // which could reallocate the vector being walked.
    events.swap(raised_);
    for (auto& event : events) event();
}

void AdNetwork::Shutdown(Engine& engine) {
    // The engine destroys its automation host before its subsystems.
    engine.Automator().SetAdsHandler(nullptr);
    // Events still queued are dropped without running, so no handler is called for them during
    // shutdown.
    raised_.clear();
    showing_.reset();
    banners_.clear();
}

}  // namespace tb::sdk
