#include "app/Game.h"

#include "app/RunRecording.h"
#include "app/SceneTable.h"
#include "app/StartupMarks.h"
#include "app/TourScript.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/AutomationDriver.h"
#include "platform/automation/ScriptRecorder.h"
#include "platform/base/DataDir.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Str.h"
#include "platform/base/StringUtil.h"
#include "platform/base/WallClock.h"
#include "platform/engine/AutomationHost.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/HapticsSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "platform/prefs/OpenPrefs.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/EngineAnalytics.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/WindowSubsystem.h"
#include "services/ads/AdsControl.h"
#include "services/ads/MediationAds.h"

namespace tamblo {

namespace {

constexpr float kTallestPhoneAspect = 9.0f / 21.0f;

// The phone SDKs' stand-ins as a launch starts them, and the ads back-end over them. A cold
// start's app-open ad is not ready within the home load's wait, as on a phone network; later
// returns to the game get one. `--ads off` never fills.
void InstallServices(tb::Engine& engine, bool adsOff) {
    tb::sdk::AdNetworkConfig network;
    network.initSeconds = 3.0;
    network.loadSeconds = 2.0;
    if (adsOff) network.fillRate = 0.0f;
    tb::sdk::AdNetwork::Install(engine, network);
    AdsControl::SetBackendFactory([] { return std::make_unique<MediationAds>(); });

    const BuildSettings& build = BuildSettings::Current();
    tb::sdk::AttributionConfig attribution;
    attribution.appToken = build.AttributionAppToken();
    for (const char* name : BuildSettings::kAttributionEvents)
        attribution.eventNames[build.AttributionToken(name)] = name;
    tb::sdk::Attribution::Start(std::move(attribution));
    tb::sdk::EngineAnalytics::StartSession();
    GameSettingMgr::SetSessionCountSource(&tb::sdk::EngineAnalytics::SessionCount);
}

}  // namespace

Game::Game(const CommandLine& options) : options_(options) {
    // A typo in a scene name or a broken script is refused before the save is opened or any SDK
    // starts, so it never uses up the first launch (install, firstLaunch, sessionStart).
    if (!CheckStart()) return;
    if (options_.seed) tb::Random::InitState(*options_.seed);
    if (options_.localTime) tb::WallClock::SetFixed(*options_.localTime);
    BuildSettings::SetCurrent(BuildSettings::FromFile(options_.buildSettings.empty()
                                                          ? BuildSettings::DefaultFile()
                                                          : std::filesystem::path(options_.buildSettings)));

    const tb::DataDir dataDir = tb::DataDir::Resolve(options_.dataDir);
    tb::Application::SetPersistentDataPath(dataDir.Path().string());
    // A folder that cannot be written (read-only, a full disk) still holds the player's save:
    // the store serves it read-only and keeps this run's changes in memory.
    prefs_ = tb::OpenPrefs(dataDir.Path());
    tb::Prefs::SetStore(prefs_.get());

    tb::EngineOptions engineOptions;
    engineOptions.headless = options_.headless;
    engineOptions.drawScreenOnDemand = options_.headless && !options_.drawEveryFrame;
    engineOptions.screenWidth = options_.width;
    engineOptions.screenHeight = options_.height;
    // A recorded window runs on the headless clock, so that its replay takes the same steps.
    engineOptions.fixedFrames = recorder_ != nullptr && !options_.headless;
    engine_ = std::make_unique<tb::Engine>(engineOptions);
    tb::WindowOptions windowOptions;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.headless = options_.headless;
    // A portrait phone game keeps its portrait frame in a desktop window of any shape: the shapes
    // it lays out for run from its design frame, the default window's 540 x 960 (9:16), to the
    // tallest phones (9:21), so `--size 1080x2400` still shows a 20:9 phone.
    const CommandLine defaults;
    windowOptions.widestFrameAspect =
        static_cast<float>(defaults.width) / static_cast<float>(defaults.height);
    windowOptions.tallestFrameAspect = kTallestPhoneAspect;
    auto& window = engine_->AddSubsystem(std::make_unique<tb::WindowSubsystem>(*engine_, windowOptions));
    tb::RenderSystem::Install(
        *engine_, window.HasGlContext() ? tb::RenderSystem::Backend::Gl : tb::RenderSystem::Backend::Null,
        [&window] { window.SwapBuffers(); });
    if (!options_.screenshot.empty()) {
        // Quit handlers run before the subsystems shut down, while the last frame is still there.
        engine_->AddQuitHandler([this] {
            std::string error;
            tb::RenderSystem* renderer = tb::RenderSystem::Current();
            if (!renderer) error = "no renderer";
            if (!renderer || !renderer->Screenshot(options_.screenshot, error)) {
                screenshotFailed_ = true;
                runError_ +=
                    tb::Str("tamblo: screenshot ", options_.screenshot, " not written: ", error, "\n");
            }
        });
    }
    tb::TweenSystem::Install(*engine_);
    // Headless runs mix on the frame clock: deterministic, and no sound device is asked for.
    tb::AudioSystem::Install(
        *engine_, {.output = options_.headless ? tb::AudioOutput::Offline : tb::AudioOutput::Device});
    tb::HapticsSystem::Install(*engine_);
    tb::UiSystem::Install(*engine_);
    // Installed up front: a first collider made from inside another subsystem's hook (a UI click)
    // would otherwise add a subsystem while the engine walks their list.
    tb::PhysicsSystem::Install(*engine_);
    tb::Physics2DSystem::Install(*engine_);
    InstallServices(*engine_, options_.adsOff);
    if (options_.safeArea) {
        // Mimics a phone's notch and home bar: pixels kept clear at the top and the bottom.
        tb::Screen::SetSafeArea(tb::SafeAreaUtil::FromInsets(
            tb::Screen::Width(), tb::Screen::Height(), options_.safeArea->first, options_.safeArea->second));
    }
    RegisterScenes(engine_->Scenes());
    StartupMarks::InstallIfAsked(*engine_);

    engine_->Automator().SetOutputDir(options_.shotsDir);
    // Recording starts before the first frame, as the script does, so both count frames alike.
    if (recorder_) {
        DescribeRecording(*recorder_, options_, tb::Screen::Width(), tb::Screen::Height());
        engine_->RecordInput(std::move(recorder_));
    }
    if (script_) engine_->RunScript(std::move(*script_));
    script_.reset();
    // After the quit saves: the store lets go of its files while the process is still sound, as
    // a phone may end it without running another line.
    engine_->AddQuitHandler([] { tb::Prefs::Close(); });
}

bool Game::CheckStart() {
    if (!options_.scene.empty() && !FindSceneRow(options_.scene)) {
        startError_ = tb::Str("tamblo: no scene '", options_.scene, "' in this build (see --list-scenes)\n");
        return false;
    }
    if (!options_.script.empty()) {
        script_ = LoadGameScript(options_.script, startError_);
        if (!script_) return false;
    }
    if (options_.record.empty()) return true;
    // A replay needs the seed the run had, so a recorded run always has one, written down.
    if (!options_.seed) options_.seed = ChooseSeed();
    recorder_ = OpenRecording(options_, startError_);
    return recorder_ != nullptr;
}

Game::~Game() {
    engine_.reset();
    tb::Prefs::SetStore(nullptr);
    if (options_.localTime) tb::WallClock::ClearFixed();
}

bool Game::LoadFirstScene() {
    tb::SceneManager& scenes = engine_->Scenes();
    if (options_.scene.empty()) {
        if (!scenes.Find(0)) return false;
        scenes.LoadScene(0);
        return true;
    }
    if (auto index = tb::ParseInt(options_.scene)) {
        if (!scenes.Find(*index)) return false;
        scenes.LoadScene(*index);
        return true;
    }
    if (!scenes.Find(options_.scene)) return false;
    scenes.LoadScene(options_.scene);
    return true;
}

int Game::Run() {
    if (!startError_.empty() || !engine_) return 2;
    if (!LoadFirstScene()) {
        runError_ = tb::Str("tamblo: no scene '", options_.scene, "' in this build (see --list-scenes)\n");
        return 2;
    }
    const int code = engine_->Run(options_.frames, options_.seconds);
    // Teardown after the quit handlers (scene unloads) may have written again.
    prefs_->Close();
    // The log may be off by now (boot switches it off for players), so the runner reports these.
    if (const tb::AutomationDriver* driver = engine_->Automation(); driver && driver->Failed())
        runError_ = driver->Error() + "\n" + runError_;
    const tb::ScriptRecorder* recording = engine_->Recording();
    const bool recordingFailed = recording && !recording->Ok();
    if (recordingFailed)
        runError_ += tb::Str("tamblo: the recording ", options_.record, " could not be written in full\n");
    if (code == 0 && screenshotFailed_) return kExitScreenshotFailed;
    if (code == 0 && recordingFailed) return kExitRecordingFailed;
    return code;
}

}  // namespace tamblo
