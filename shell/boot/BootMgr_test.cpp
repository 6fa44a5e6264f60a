/*
 * Drives the boot chain through an engine with two registered scenes, a preference store that
 * keeps a journal, and an ad back-end that answers at once, then checks what was stored, called or
 * loaded. The fixture installs the store, the screen size and the ad factory before any launch.
 * Each Launch builds a new engine over the same store, so a later launch in a test sees what an
 * earlier one saved. Tests step the engine by frames, because the scene, the chain and the home
 * load don't all finish in one.
 */
#include "shell/boot/BootMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataAPIController.h"
#include "core/data/DataPath.h"
#include "core/settings/GameSettingMgr.h"
#include "core/settings/SoundBase.h"
#include "core/testing/JournalPrefsStore.h"
#include "platform/base/Json.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "services/ads/AdsControl.h"
#include "shell/boot/BootScene.h"

namespace {

// A back-end with an app-open ad always ready, which it shows and closes at once.
struct AppOpenAds final : IAds {
    // Shared with the fixture's adCalls, because the back-end itself is handed away in a
    // unique_ptr and the tests hold no pointer to it.
    std::shared_ptr<std::vector<std::string>> calls;
    explicit AppOpenAds(std::shared_ptr<std::vector<std::string>> c) : calls(std::move(c)) {}
    void Init(std::function<void()> action) override {
        calls->push_back("Init");
        // Completes inside the call, so StepC runs before StepB has returned and no extra frame is
        // needed for the ads.
        action();
    }
    void Show_Interstitial(std::function<void()> done) override { done(); }
    void Show_Banner_OnGame() override {}
    void OnShowAppOpenAds(std::function<void()> closed) override {
        calls->push_back("AppOpen");
        closed();
    }
    void Show_Reward(std::function<void()> done, std::function<void()>) override { done(); }
    void Hide_Banner_OnGame() override {}
    void LoadRewardedAd() override {}
    bool IsInterReady() override { return true; }
    bool IsRewardReady() override { return true; }
    bool IsAppOpenAdsReady() override { return true; }
};

class BootTest : public ::testing::Test {
protected:
    JournalPrefsStore prefs;
    std::shared_ptr<std::vector<std::string>> adCalls = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<tb::Engine> engine;
    std::vector<std::string> steps;

    BootTest() {
        // In a build without TAMBLO_DEV_BUILD, Start would otherwise switch the log off, and the
        // missing-manager test depends on logged warnings.
        BootMgr::SetKeepLog(true);
        tb::Prefs::SetStore(&prefs);
        tb::Screen::SetSize(540, 960);
        AdsControl::SetBackendFactory([calls = adCalls] { return std::make_unique<AppOpenAds>(calls); });
    }
    ~BootTest() override {
        // The engine goes first, while the store and the ad factory are still installed for
        // whatever its components do as they are destroyed.
        engine.reset();
        AdsControl::SetBackendFactory({});
        tb::Prefs::SetStore(nullptr);
        tb::Screen::SetSize(540, 960);
    }

    // One launch: the boot scene at index 0, a home scene at index 1. `edit` may change the boot
    // scene after it is built (remove a manager, fill a step).
    void Launch(std::function<void()> edit = {}) {
        // Destroys the old engine before the new one is built. The assignment alone would
        // construct the second while the first still existed.
        engine.reset();
        engine = std::make_unique<tb::Engine>();
        engine->Scenes().Register(0, "Boot", [edit](tb::Scene& scene) {
            BuildBootScene(scene);
            // Runs while the boot scene is being built, before BootMgr's Start, so a removed
            // manager or a filled step is in place when the chain begins.
            if (edit) edit();
        });
        engine->Scenes().Register(1, "Home", [](tb::Scene&) { tb::SceneObject::Create("HomeScene"); });
        engine->Scenes().LoadScene(0);
    }
    BootMgr* Boot() const {
        tb::SceneObject* o = tb::FindObject("BootMgr");
        return o ? o->GetComponent<BootMgr>() : nullptr;
    }
    bool HomeLoaded() const { return engine->Scenes().ActiveScene().Name() == "Home"; }
    tb::Json Stored() const {
        return tb::ParseJson(prefs.values.GetString(DataPath::DataKey)).value_or(tb::Json());
    }
};

TEST_F(BootTest, FirstLaunchRunsTheChainAndWritesTheRecordBeforeTheSettingsAreRead) {
    Launch();
    engine->RunFrames(2);  // the boot scene comes in, then BootMgr's first frame runs the chain
    const auto& journal = prefs.journal;
    const auto saved = std::find(journal.begin(), journal.end(), "set DataPlayer");
    const auto read = std::find(journal.begin(), journal.end(), "get PlayNumber");
    // Both entries must be found before their positions are compared: if the read were missing,
    // its end() iterator would lie after the write and the order check would pass for nothing.
    ASSERT_NE(saved, journal.end());
    ASSERT_NE(read, journal.end()) << "GameSettingMgr.Initilize reads PlayNumber";
    EXPECT_LT(saved, read);
    EXPECT_EQ(Stored()["info"]["isfirstplay"], true);
    EXPECT_TRUE(GameSettingMgr::Instance()->IsSoundOn());
    EXPECT_EQ(*adCalls, (std::vector<std::string>{"Init"}));
    EXPECT_EQ(tb::Application::TargetFrameRate(), 60);

    // The default home load is polled by a routine, so it needs further frames after the chain has
    // reached it.
    engine->RunFrames(3);
    EXPECT_TRUE(HomeLoaded());
    ASSERT_NE(Boot(), nullptr) << "the boot object survives the load";
    EXPECT_EQ(Boot()->Owner().GetScene(), &engine->Scenes().PersistentScene());
    EXPECT_NE(AdsControl::Instance(), nullptr);
    ASSERT_NE(SoundBase::Instance(), nullptr);
    EXPECT_NE(SoundBase::Instance()->m_audioSource, nullptr);
    EXPECT_NE(tb::FindObject("HomeScene"), nullptr);
}

TEST_F(BootTest, QuittingCountsTheQuitInTheRecord) {
    for (int launch = 1; launch <= 2; ++launch) {
        Launch();
        engine->RunFrames(5);
        // Shutdown brings on the quit callback, which updates the count, so the record is read
        // after it. Both launches share one store: the first leaves 1, the second 2.
        engine->Shutdown();
        EXPECT_EQ(Stored()["info"]["isfirstplay"], false);
        EXPECT_EQ(Stored()["info"]["seasonumber"], launch);
    }
}

TEST_F(BootTest, AQuitCountAtTheTopStaysThere) {
    // Seeded before the launch, so the quit starts from a record whose count is already INT_MAX.
    prefs.values.SetString(DataPath::DataKey, R"({"info":{"seasonumber":2147483647},"appinfor":{}})");
    Launch();
    engine->RunFrames(5);
    engine->Shutdown();
    EXPECT_EQ(Stored()["info"]["seasonumber"], INT_MAX);
}

struct MissingCase {
    const char* removed;  // the object taken out of the boot scene
    const char* warning;  // what the chain logs where it stops
    // How far the chain got: settingsRead means GameSettingMgr holds its live player info, adsInit
    // that the back-end's Init was called. The latter is false in all the cases below, since each
    // removal stops the chain before that call.
    bool settingsRead, adsInit;
};

class BootMissingManagerTest : public BootTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(BootMissingManagerTest, ChainStopsAtTheMissingManager) {
    const MissingCase c = GetParam();
    tb::ScopedLogCapture logs;
    Launch([c] {
        // Made a std::string so that the comparison below is of text, not of pointers.
        const std::string removed = c.removed;
        if (removed == "DataAPIController/model") {
            // Keeps the controller but takes its model away, which reaches the second check in
            // Start instead of the first.
            tb::FindObject("BootMgr/DataAPIController")->GetComponent<DataAPIController>()->model = nullptr;
        } else {
            tb::Destroy(tb::FindObject("BootMgr/" + removed));
        }
    });
    // More frames than the full launch above needs to reach home, so an unloaded home means that
    // the chain stopped, not that it is still under way.
    engine->RunFrames(6);
    EXPECT_TRUE(logs.Contains(c.warning)) << c.warning;
    EXPECT_FALSE(HomeLoaded());
    EXPECT_EQ(!adCalls->empty(), c.adsInit);
    // Where GameSettingMgr itself was removed there is nothing to ask, and the check is skipped.
    if (GameSettingMgr* settings = tb::FindObjectOfType<GameSettingMgr>()) {
        EXPECT_EQ(settings->LivePlayerInfo() != nullptr, c.settingsRead);
    }
}

// The last argument names each case after its removed object. It goes through ParamName because
// gtest accepts only letters, digits and underscores there, and one path contains a slash.
INSTANTIATE_TEST_SUITE_P(
    Boot, BootMissingManagerTest,
    ::testing::Values(MissingCase{"DataAPIController", "DataAPIController == null.", false, false},
                      MissingCase{"DataAPIController/model", "DataBaseModel == null.", false, false},
                      MissingCase{"GameSettingMgr", "GameSettingMgr == null.", false, false},
                      MissingCase{"AdsControl", "AdsControl == null.", true, false}),
    [](const auto& p) { return tb::test::ParamName(p.param.removed); });

TEST_F(BootTest, LaterStepsRunInOrderAndAFailingOneStopsTheChain) {
    // Makes an edit function for Launch that fills all four hooks with recorders. viewExists
    // becomes the result of switchStartView and so decides whether StepC goes on.
    auto fill = [this](bool viewExists) {
        return [this, viewExists] {
            BootSteps& s = tb::FindObject("BootMgr")->GetComponent<BootMgr>()->steps;
            s.switchStartView = [this, viewExists] {
                steps.push_back("view");
                return viewExists;
            };
            s.loadHome = [this](std::function<void()> done) {
                steps.push_back("load");
                // Calling done here runs StepD at once, which is why "remote" follows "load"
                // without a scene being loaded.
                done();
            };
            s.initRemote = [this] {
                steps.push_back("remote");
                return true;
            };
            s.prepareNotifications = [this] { steps.push_back("notifications"); };
        };
    };
    Launch(fill(true));
    engine->RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"view", "load", "remote"}));
    EXPECT_FALSE(HomeLoaded()) << "the loading step owns the home load";
    engine->Shutdown();
    EXPECT_EQ(steps.back(), "notifications");

    // Emptied so that the second launch is judged alone: its view hook returns false, and StepC
    // leaves before the load.
    steps.clear();
    Launch(fill(false));
    engine->RunFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"view"}));
}

TEST_F(BootTest, ResolutionIsCappedAt1080PixelsWide) {
    struct Case {
        int width, height, expectWidth, expectHeight;
    };
    // 1080 sits exactly on the cap and stays as it is, while 1081 is the first width to be
    // reduced: 1921 * 1080 / 1081 is 1919.2, cut to 1919.
    for (const Case c : {Case{1440, 3040, 1080, 2280}, Case{1080, 2400, 1080, 2400},
                         Case{720, 1280, 720, 1280}, Case{1081, 1921, 1080, 1919}}) {
        tb::Screen::SetSize(c.width, c.height);
        BootMgr::LimitResolution();
        EXPECT_EQ(tb::Screen::Width(), c.expectWidth) << c.width << "x" << c.height;
        EXPECT_EQ(tb::Screen::Height(), c.expectHeight) << c.width << "x" << c.height;
    }
}

TEST_F(BootTest, ComingBackShowsAnAppOpenAdButTheFirstFocusDoesNot) {
    Launch();
    engine->RunFrames(5);
    engine->NotifyFocus(true);  // focus at launch, while already known to have it
    engine->Frame();
    EXPECT_EQ(std::count(adCalls->begin(), adCalls->end(), "AppOpen"), 0);
    EXPECT_TRUE(Boot()->IsForcus());

    // Losing the focus clears the flag, so the gain that follows gets past the early return and
    // shows one ad, the back-end being ready.
    engine->NotifyFocus(false);
    engine->Frame();
    EXPECT_FALSE(Boot()->IsForcus());
    engine->NotifyFocus(true);
    engine->Frame();
    EXPECT_TRUE(Boot()->IsForcus());
    EXPECT_EQ(std::count(adCalls->begin(), adCalls->end(), "AppOpen"), 1);
}

TEST_F(BootTest, LogIsSwitchedOffForPlayers) {
    BootMgr::SetKeepLog(false);
    // The log switch and keepLog outlive the engine, so both are put back at the end for the tests
    // that follow.
    const bool before = tb::Log::IsEnabled();
    Launch();
    engine->RunFrames(2);
    EXPECT_FALSE(tb::Log::IsEnabled());
    tb::Log::SetEnabled(before);
    BootMgr::SetKeepLog(true);
}

}  // namespace
