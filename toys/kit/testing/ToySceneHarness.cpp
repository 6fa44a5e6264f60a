/*
 * Runs a toy's scene in a headless engine and plays input into it through the automation driver.
 * The constructor installs the systems and, if asked, the managers; Load then builds a scene and
 * clears the records, so a test counts only what happens afterwards. Input methods append steps to
 * the driver and run frames until it is done, so their effects can be checked on return. The prefs
 * store and the ad backend factory are global, and the destructor takes them back.
 */
#include "toys/kit/testing/ToySceneHarness.h"

#include "core/data/DataBaseModel.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/AutomationDriver.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptParser.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics2d/Physics2DSystem.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/EventLog.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "services/ads/AdsControl.h"
#include "services/ads/MediationAds.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/managers/GameManagers.h"
#include "toys/kit/ToyServices.h"

namespace toykit {

ToySceneHarness::ToySceneHarness(ToySceneOptions options)
    : options_(options), prefs_(std::make_unique<tb::MemoryPrefsStore>()) {
    tb::Random::InitState(options_.seed);
    // The store goes in before the engine exists, so whatever the engine and the managers read
    // comes from memory and not from a real save.
    tb::Prefs::SetStore(prefs_.get());
    tb::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.screenWidth = options_.width;
    engineOptions.screenHeight = options_.height;
    engine_ = std::make_unique<tb::Engine>(engineOptions);
    // Installed up front, as the game does: a module installed from inside a frame's hook would
    // change the engine's list of modules under it.
    tb::RenderSystem::Install(*engine_, tb::RenderSystem::Backend::Null);
    tb::TweenSystem::Install(*engine_);
    tb::AudioSystem::Install(*engine_, {.output = tb::AudioOutput::Offline});
    tb::PhysicsSystem::Install(*engine_);
    tb::Physics2DSystem::Install(*engine_);
    tb::UiSystem::Install(*engine_);
    // An empty script gives the engine its automation driver; the input methods append to that
    // driver without checking that it is there.
    engine_->RunScript(tb::Script{"harness", {}});
    if (options_.managers) MakeManagers();
}

ToySceneHarness::~ToySceneHarness() {
    // The engine goes before the prefs store is withdrawn, so anything torn down with it can still
    // reach its prefs. The store itself is a member and is freed only after the global pointer to
    // it is cleared.
    if (options_.ads) AdsControl::SetBackendFactory({});
    engine_.reset();
    tb::Prefs::SetStore(nullptr);
}

void ToySceneHarness::MakeManagers() {
    tb::SceneObject* root;
    {
        tb::BuildScope scope;
        root = tb::SceneObject::Create("Managers");
        AddGameManagers(root->GetTransform());
    }
    // Load switches scenes, and the managers have to outlive that switch.
    engine_->Scenes().DontDestroyOnLoad(root);
    // As after the boot chain's first steps: a fresh save made, the switches read from it.
    if (auto* model = root->GetComponentInChildren<DataBaseModel>()) model->CreateData();
    if (GameSettingMgr* settings = Settings()) settings->Initilize();
    if (options_.ads) {
        tb::sdk::AdNetworkConfig config;
        // Far longer than any run here, so an ad stays open until the test closes it.
        config.autoCloseSeconds = 1e9;
        config.seed = options_.seed;
        tb::sdk::AdNetwork::Install(*engine_, config);
        // The factory has to be in place before Init below, or the control would have no
        // MediationAds to make.
        AdsControl::SetBackendFactory([] { return std::make_unique<MediationAds>(); });
        if (AdsControl* ads = Ads()) ads->Init({});
    }
}

void ToySceneHarness::Load(const std::string& name, tb::SceneBuilder build) {
    engine_->Scenes().Register(-1, name, std::move(build));
    // The level name is set before the scene is loaded, so components that ask for it as they
    // start already find the new one.
    if (GameSettingMgr* settings = Settings()) settings->SetNameLevelPlay(name);
    engine_->Scenes().LoadScene(name);
    // The switch happens at the end of the first frame; the scene's components start in the next.
    Step(2);
    // Sounds, taps and events from the loading itself are dropped here.
    ClearRecords();
}

void ToySceneHarness::Step(int frames) {
    engine_->RunFrames(frames);
}

void ToySceneHarness::StepSeconds(float seconds) {
    engine_->RunSeconds(seconds);
}

bool ToySceneHarness::Run(const tb::ScriptStep& step) {
    engine_->Automation()->Append(step);
    return RunAppended();
}

// Runs frames until the appended steps are finished. A failed driver stays failed, so after one
// bad step later calls return false at once and Stopped() tells why.
bool ToySceneHarness::RunAppended() {
    tb::AutomationDriver* driver = engine_->Automation();
    if (driver->Failed()) {
        tb::LogError("ToySceneHarness: the driver stopped at an earlier step: ", driver->Error());
        return false;
    }
    // A step takes a frame or a few, a swipe or a wait its seconds; the guard (ten minutes of
    // frames) only stops a driver that never finishes.
    for (int guard = 0; guard < 36'000 && !driver->Done(); ++guard) engine_->Frame();
    if (driver->Failed()) {
        tb::LogError("ToySceneHarness: ", driver->Error());
        return false;
    }
    if (!driver->Done()) tb::LogError("ToySceneHarness: a step did not finish in ten minutes of frames");
    return driver->Done();
}

void ToySceneHarness::PressAt(tb::Vector2 screenPoint) {
    // Remembered so that Release lifts the pointer where it last was. The result of Run is not
    // passed on here; a failure shows through Stopped().
    pointer_ = screenPoint;
    Run({.command = tb::ScriptCommand::Down, .position = screenPoint});
}

void ToySceneHarness::DragTo(tb::Vector2 screenPoint) {
    pointer_ = screenPoint;
    Run({.command = tb::ScriptCommand::Move, .position = screenPoint});
}

void ToySceneHarness::Release() {
    Run({.command = tb::ScriptCommand::Up, .position = pointer_});
}

void ToySceneHarness::Tap(tb::Vector2 screenPoint) {
    pointer_ = screenPoint;
    Run({.command = tb::ScriptCommand::Tap, .position = screenPoint});
}

void ToySceneHarness::Drag(tb::Vector2 from, tb::Vector2 to, int steps) {
    PressAt(from);
    // Starts at 1 because the press already covers `from`, and ends exactly on `to`. Drag({150,
    // 400}, {400, 560}, 6) moves first to about (191.7, 426.7). With no steps it presses and
    // releases at `from`.
    for (int i = 1; i <= steps; ++i) {
        DragTo(tb::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release();
}

bool ToySceneHarness::Click(const std::string& path) {
    return Run({.command = tb::ScriptCommand::Click, .text = path});
}

bool ToySceneHarness::Touch(int fingerId, tb::TouchPhase phase, tb::Vector2 screenPoint) {
    return Touch(std::vector<Finger>{{fingerId, phase, screenPoint}});
}

bool ToySceneHarness::Touch(const std::vector<Finger>& fingers) {
    tb::AutomationDriver* driver = engine_->Automation();
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        driver->Append({.command = tb::ScriptCommand::Touch,
                        .position = fingers[i].point,
                        .fingerId = fingers[i].id,
                        .phase = fingers[i].phase,
                        .sameFrame = i > 0});
    }
    return RunAppended();
}

bool ToySceneHarness::Swipe(tb::Vector2 from, tb::Vector2 to, float seconds, int fingerId) {
    // Leaves pointer_ alone, so a later Release still refers to the last press, drag or tap.
    return Run({.command = tb::ScriptCommand::Swipe,
                .seconds = seconds,
                .position = from,
                .fingerId = fingerId,
                .to = to});
}

bool ToySceneHarness::Key(tb::KeyCode key, bool down) {
    return Run({.command = tb::ScriptCommand::Key, .on = down, .key = key});
}

bool ToySceneHarness::Tilt(tb::Vector3 acceleration) {
    return Run({.command = tb::ScriptCommand::Tilt, .acceleration = acceleration});
}

bool ToySceneHarness::Shake(float seconds) {
    return Run({.command = tb::ScriptCommand::Shake, .seconds = seconds});
}

bool ToySceneHarness::Play(std::string_view scriptText) {
    const tb::ScriptParseResult parsed = tb::ParseScript(scriptText, "harness");
    // All parse errors are logged and nothing is appended, so a faulty script does not run
    // halfway.
    if (!parsed.Ok()) {
        for (const tb::ScriptError& error : parsed.errors)
            tb::LogError("ToySceneHarness: ", error.ToString());
        return false;
    }
    for (const tb::ScriptStep& step : parsed.steps) engine_->Automation()->Append(step);
    return RunAppended();
}

tb::Vector2 ToySceneHarness::ScreenSize() const {
    return {static_cast<float>(options_.width), static_cast<float>(options_.height)};
}

bool ToySceneHarness::Stopped() const {
    return engine_->Automation()->Failed();
}

std::string ToySceneHarness::StopReason() const {
    return engine_->Automation()->Error();
}

tb::Vector2 ToySceneHarness::ScreenPointOf(tb::Vector3 worldPoint) const {
    const tb::Camera* camera = tb::Camera::Main();
    // Without a main camera the answer is (0, 0), which is also a real corner of the screen, so
    // the caller cannot tell the two apart.
    if (!camera) return {};
    const tb::Vector3 p = camera->WorldToScreenPoint(worldPoint);
    // The depth is dropped, so the result does not show whether the point lies in front of the
    // camera.
    return {p.x, p.y};
}

tb::Vector2 ToySceneHarness::ScreenPointOf(const tb::SceneObject& object) const {
    if (const auto* rect = dynamic_cast<const tb::RectTransform*>(&object.GetTransform())) {
        // World space under a canvas is screen pixels; the layout is brought up to date first, as
        // the UI does before it routes a touch.
        if (tb::UiSystem* ui = tb::UiSystem::Find(*engine_)) ui->UpdateLayout();
        return rect->WorldRect().Center();
    }
    return ScreenPointOf(object.GetTransform().Position());
}

tb::Vector2 ToySceneHarness::ScreenPointOf(const std::string& path) const {
    const tb::SceneObject* object = tb::FindObject(path);
    if (!object) {
        tb::LogError("ToySceneHarness: no active object '", path, "'");
        // Logged, because a press at the returned (0, 0) would otherwise look like a toy that
        // ignores input.
        return {};
    }
    return ScreenPointOf(*object);
}

size_t ToySceneHarness::OneShotCount() const {
    const tb::AudioSystem* audio = tb::AudioSystem::Current();
    return audio ? audio->Record().Count(tb::AudioRecordKind::OneShot) : 0;
}

size_t ToySceneHarness::HapticTapCount() const {
    return tb::Haptics::Record().Count(tb::HapticKind::MediumImpact);
}

std::vector<std::string> ToySceneHarness::AnalyticsEvents() const {
    std::vector<std::string> out;
    for (const tb::OrderedJson& line : tb::sdk::EventLog::Record()) {
        // The form is "sdk event {params}", with params only where the record has them. A missing
        // field becomes an empty string and the space stays.
        std::string text = line.value("sdk", "") + " " + line.value("event", "");
        if (line.contains("params")) text += " " + line["params"].dump();
        out.push_back(std::move(text));
    }
    return out;
}

std::string ToySceneHarness::LastAnalyticsEvent(std::string_view sdk) const {
    const std::vector<std::string> events = AnalyticsEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        // The name must be followed by a space, so "abc" does not match an event of "abcd". The
        // size test comes first and keeps the index in range.
        if (it->size() > sdk.size() && it->starts_with(sdk) && (*it)[sdk.size()] == ' ') return *it;
    }
    return {};
}

bool ToySceneHarness::BannerVisible() const {
    const AdsControl* ads = Ads();
    // Only the MediationAds backend has the unit id the network is asked about; any other backend,
    // or none, counts as no banner.
    const auto* mediation = ads ? dynamic_cast<const MediationAds*>(ads->Backend()) : nullptr;
    const tb::sdk::AdNetwork* network = tb::sdk::AdNetwork::Current();
    return mediation && network && network->IsBannerVisible(mediation->BannerAdUnitId);
}

void ToySceneHarness::ClearRecords() {
    if (tb::AudioSystem* audio = tb::AudioSystem::Current()) audio->ClearRecord();
    tb::Haptics::ClearRecord();
    tb::sdk::EventLog::ClearRecord();
}

GameSettingMgr* ToySceneHarness::Settings() const {
    // Null without managers, so callers check before use; the same goes for Ads and Analytics.
    return options_.managers ? ToyServices::Settings() : nullptr;
}

AdsControl* ToySceneHarness::Ads() const {
    return options_.managers ? ToyServices::Ads() : nullptr;
}

AnalyticsMgr* ToySceneHarness::Analytics() const {
    return options_.managers ? ToyServices::Analytics() : nullptr;
}

// Unlike TourWithoutPictures this also drops indented screenshot lines. Blank lines are kept, and
// the last line gains a newline if it had none.
std::string WithoutScreenshots(std::string_view script) {
    std::string out;
    for (size_t at = 0; at < script.size();) {
        const size_t end = std::min(script.find('\n', at), script.size());
        const std::string_view line = script.substr(at, end - at);
        const size_t first = line.find_first_not_of(" \t");
        // The npos test has to come first, since substr(npos) throws on a blank line.
        if (first == std::string_view::npos || line.substr(first).rfind("screenshot", 0) != 0) {
            out.append(line);
            out.push_back('\n');
        }
        at = end + 1;
    }
    return out;
}

}  // namespace toykit
