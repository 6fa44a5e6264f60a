#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/data/DataAPIController.h"
#include "core/data/DataPath.h"
#include "core/settings/GameSettingMgr.h"
#include "core/testing/JournalPrefsStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/CloudAnalytics.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/testing/SdkTestDir.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"
#include "services/ads/AdsControl.h"
#include "services/analytics/CloudAnalyticsMgr.h"
#include "shell/boot/BootMgr.h"
#include "shell/boot/BootScene.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/home/HomeScene.h"
#include "shell/home/StartView.h"
#include "shell/home/ToyCatalogue.h"
#include "shell/loading/LoadingSceneMgr.h"
#include "shell/play/PlayView.h"
#include "shell/testing/FakeAds.h"
#include "shell/views/ViewMgr.h"

// The whole shell in a headless engine: the boot scene with every manager, the home scene at
// build index 1, and two small toy scenes, "ToyByIndex" (build index 2) and "ToyByName"
// (reached by name), listed in the toy catalogue. Ads come from a fake back-end the test steers;
// analytics go to the SDK stand-ins, whose events the test reads back from the event record.
class ShellTest : public ::testing::Test {
protected:
    static constexpr int kToyIndex = 2;

    tb::sdk::testing::SdkTestDir sdkDir;
    JournalPrefsStore prefs;
    std::shared_ptr<FakeAdsState> ads = std::make_shared<FakeAdsState>();
    std::unique_ptr<tb::Engine> engine;
    // Sessions on this device as the settings see them; even by default, as on a second launch.
    int sessions = 2;

    ShellTest() {
        BootMgr::SetKeepLog(true);
        tb::Screen::SetSize(540, 960);
        AdsControl::SetBackendFactory([state = ads] { return std::make_unique<FakeAds>(state); });
        GameSettingMgr::SetSessionCountSource([this] { return sessions; });
        ToyCatalogue::Set(DefaultToys());
        CloudAnalyticsMgr::IsInitCloudComplete.store(false);
        tb::sdk::CloudAnalytics::Configure({tb::sdk::DependencyStatus::Available, 0.0});
    }
    // The engine goes in TearDown, before any member of a derived fixture it may still reach
    // (a destructor here would run after those members are gone).
    void TearDown() override { engine.reset(); }
    ~ShellTest() override {
        engine.reset();
        AdsControl::SetBackendFactory({});
        GameSettingMgr::SetSessionCountSource({});
        ToyCatalogue::Set({});
        tb::Prefs::SetStore(nullptr);
        tb::sdk::CloudAnalytics::Configure({});
        CloudAnalyticsMgr::IsInitCloudComplete.store(false);
    }

    static std::vector<ToyEntry> DefaultToys() {
        ToyEntry byIndex;
        byIndex.displayName = "By Index";
        byIndex.sceneName = "ToyByIndex";
        byIndex.buildIndex = kToyIndex;
        byIndex.feedsCalmMeter = true;
        ToyEntry byName;
        byName.displayName = "By Name";
        byName.sceneName = "ToyByName";
        byName.lockName = "unlock_ToyByName";
        return {byIndex, byName};
    }

    // A fresh engine (a new run of the game) over `store` (the test's journal store by default).
    void Launch(tb::IPrefsStore* store = nullptr) {
        engine.reset();
        tb::Prefs::SetStore(store ? store : &prefs);
        engine = std::make_unique<tb::Engine>();
        tb::TweenSystem::Install(*engine);
        tb::UiSystem::Install(*engine);
        engine->Scenes().Register(0, "Boot", BuildBootScene);
        engine->Scenes().Register(1, "Home", BuildHomeScene);
        engine->Scenes().Register(kToyIndex, "ToyByIndex",
                                  [](tb::Scene&) { tb::SceneObject::Create("ToyByIndexRoot"); });
        engine->Scenes().Register(-1, "ToyByName",
                                  [](tb::Scene&) { tb::SceneObject::Create("ToyByNameRoot"); });
        engine->Scenes().LoadScene(0);
    }
    // Launches and runs until the home menu is up: the loading overlay gone, the home view shown.
    void BootToHome(tb::IPrefsStore* store = nullptr) {
        Launch(store);
        RunUntil([this] { return Loading() && !Loading()->OverlayShowing() && Start() && Start()->isShow; },
                 10);
        ASSERT_TRUE(Start() && Start()->isShow) << "the home menu never came up";
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const double end = engine->Clock().time + seconds;
        while (!done()) {
            if (engine->Clock().time >= end) return false;
            engine->Frame();
        }
        return true;
    }
    void Frames(int n) { engine->RunFrames(n); }
    std::string StoredText() const { return prefs.values.GetString(DataPath::DataKey); }
    void Seconds(float s) { engine->RunSeconds(s); }
    float Now() const { return static_cast<float>(engine->Clock().time); }

    // Every interstitial request reaches the back-end: no pacing gap between ads.
    void NoInterstitialGap() {
        DataAPIController::Instance()->GetAppInfo()->inter_delay = "0";
        AdsControl::Instance()->CheckConfig();
    }

    // The events an analytics SDK stand-in ("cloud", "engine") delivered, as "name {params}".
    static std::vector<std::string> Events(const std::string& sdk) {
        std::vector<std::string> out;
        for (const tb::OrderedJson& line : tb::sdk::EventLog::Record()) {
            if (line.value("sdk", "") != sdk) continue;
            std::string text = line.value("event", "");
            if (line.contains("params")) text += " " + line["params"].dump();
            out.push_back(text);
        }
        return out;
    }
    static std::vector<std::string> EventNames(const std::string& sdk) {
        std::vector<std::string> out;
        for (const std::string& e : Events(sdk)) out.push_back(e.substr(0, e.find(' ')));
        return out;
    }
    // The cloud SDK answers its dependency check on a worker thread; its events start after.
    static void WaitForCloud() {
        for (int i = 0; i < 2000 && !CloudAnalyticsMgr::IsInitCloudComplete.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(CloudAnalyticsMgr::IsInitCloudComplete.load());
    }

    ViewMgr* Views() const { return tb::FindObjectOfType<ViewMgr>(); }
    LoadingSceneMgr* Loading() const { return tb::FindObjectOfType<LoadingSceneMgr>(); }
    DialogManager* Dialogs() const { return tb::FindObjectOfType<DialogManager>(); }
    GameSettingMgr* Settings() const { return tb::FindObjectOfType<GameSettingMgr>(); }
    StartView* Start() const { return Views() ? Views()->View<StartView>(ViewIndex::StartView) : nullptr; }
    PlayView* Play() const { return Views() ? Views()->View<PlayView>(ViewIndex::PlayView) : nullptr; }
    std::string ActiveScene() const { return engine->Scenes().ActiveScene().Name(); }
    bool Current(ViewIndex index) const {
        return Views()->NowView() && Views()->NowView()->viewIndex == index;
    }

    // A button by its path of object names, clicked as a tap would.
    void Click(const std::string& path) {
        std::string error;
        ASSERT_TRUE(tb::UiSystem::Find(*engine)->ClickPath(path, error)) << error;
    }
    static std::string TilePath(const std::string& scene) {
        return "BootMgr/ViewMgr/StartView/SafeArea/Scroll/Viewport/Content/Toy_" + scene;
    }
    static constexpr const char* kHomeButton = "BootMgr/ViewMgr/PlayView/SafeArea/ButtonHome";

    // From the home menu into a toy through its tile, until its scene is in and the overlay gone.
    void PlayToy(const std::string& scene) {
        Click(TilePath(scene));
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == scene && !Loading()->OverlayShowing(); }, 10));
    }
    // From a toy back to the home menu through the overlay's home button.
    void GoHome() {
        Click(kHomeButton);
        ASSERT_TRUE(RunUntil(
            [&] { return ActiveScene() == "Home" && !Loading()->OverlayShowing() && Start()->isShow; }, 10));
    }
};
