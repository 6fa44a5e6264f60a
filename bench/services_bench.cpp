// The services on the main thread: what one analytics report costs the frame that sends it
// (each delivered event is a flushed line in events.jsonl), and what the ad network stand-in
// adds to a frame while an ad and the banner are on screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings/BuildSettings.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/EventLog.h"
#include "platform/ui/UiSystem.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/analytics/CloudAnalyticsMgr.h"

namespace {

namespace fs = std::filesystem;

// On the build's disk, not a RAM-backed temp folder, so the log's flushes pay real I/O.
class BenchDir {
public:
    BenchDir() {
        path_ = fs::current_path() / ("services-bench-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        tb::sdk::EventLog::SetDirectory(path_);
    }
    ~BenchDir() {
        tb::sdk::EventLog::SetDirectory({});
        tb::sdk::EventLog::ClearRecord();
        std::error_code error;
        fs::remove_all(path_, error);
    }

private:
    fs::path path_;
};

void BM_EventLogAppend(benchmark::State& state) {
    BenchDir dir;
    const tb::OrderedJson fields{{"params", {{"LevelName", "Game_63"}, {"TimePlay", "07.00"}}}};
    for (auto _ : state) tb::sdk::EventLog::Append("engine", "Level_End", fields);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventLogAppend);

// One toy start through the boot scene's hub: an event to each of the three services.
void BM_HubLevelStartToAllThree(benchmark::State& state) {
    BenchDir dir;
    tb::Engine engine;
    tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::Available, 0.0});
    tb::sdk::AttributionConfig attribution;
    attribution.appToken = BuildSettings::Current().AttributionAppToken();
    attribution.eventNames[BuildSettings::Current().AttributionToken("LevelStart")] = "LevelStart";
    tb::sdk::Attribution::Start(attribution);
    AnalyticsMgr* hub = tb::SceneObject::Create("AnalyticsMgr")->AddComponent<AnalyticsMgr>();
    hub->_currentType = AnalyticsType::All;
    engine.RunFrames(1);
    tb::sdk::CloudAnalytics::WaitForChecks();
    for (auto _ : state) hub->Analytics_SendEvent_LevelStart("Game_63");
    state.SetItemsProcessed(state.iterations());
    tb::sdk::Attribution::Stop();
    tb::sdk::CloudAnalytics::Configure({});
    CloudAnalyticsMgr::IsInitCloudComplete.store(false);
}
BENCHMARK(BM_HubLevelStartToAllThree);

// A frame of the ad network with an interstitial counting down and the banner up.
void BM_AdNetworkFrameWithAnAdOnScreen(benchmark::State& state) {
    BenchDir dir;
    tb::Engine engine;
    tb::UiSystem::Install(engine);
    tb::sdk::AdNetworkConfig config;
    config.autoCloseSeconds = 1e9;
    config.countdownSeconds = 1e9;
    config.seed = 1;
    tb::sdk::AdNetwork& ads = tb::sdk::AdNetwork::Install(engine, config);
    const std::string unit = "0123456789abcdef";
    ads.SetSdkKey(std::string(86, 'k'));
    ads.InitializeSdk();
    ads.LoadInterstitial(unit);
    ads.CreateBanner(unit, tb::sdk::BannerPosition::BottomCenter);
    engine.RunSeconds(2);
    ads.ShowBanner(unit);
    ads.ShowInterstitial(unit);
    engine.RunFrames(1);
    for (auto _ : state) ads.Animate(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdNetworkFrameWithAnAdOnScreen);

}  // namespace
