/*
 * Checks the parts that tie a toy to the shell: asking for the banner, following the sound switch,
 * and putting global engine state back when the toy is left. The tests build small scenes through
 * ToySceneHarness, flip the switch or change the state, and then look at the result, often after
 * disabling a component or loading another scene. Much of what they touch is shared beyond one
 * object: the single OnSoundChange slot in the settings, the listener volume, gravity, ignored
 * layer pairs and the time scale. The fixtures set the listener volume back to 1 and the banner
 * test clears its backend factory, so later tests don't inherit them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics2d/Physics2D.h"
#include "services/ads/AdsControl.h"
#include "services/ads/IAds.h"
#include "toys/kit/GlobalStateGuard.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyChassis.h"
#include "toys/kit/ToyStartup.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

// ---- ToyStartup -------------------------------------------------------------------------------

// Counts banner requests; everything else completes at once.
struct BannerCount final : IAds {
    // The count lives in the test and is reached by pointer, because the factory hands the backend
    // over in a unique_ptr and the test keeps no hold on it.
    explicit BannerCount(int* shown) : shown(shown) {}
    int* shown;
    void Init(std::function<void()> action) override { action(); }
    void Show_Interstitial(std::function<void()> done) override { done(); }
    void Show_Banner_OnGame() override { ++*shown; }
    void OnShowAppOpenAds(std::function<void()> action) override { action(); }
    void Show_Reward(std::function<void()>, std::function<void()> fail) override { fail(); }
    void Hide_Banner_OnGame() override {}
    void LoadRewardedAd() override {}
    bool IsInterReady() override { return false; }
    bool IsRewardReady() override { return false; }
    bool IsAppOpenAdsReady() override { return false; }
};

TEST(ToyStartup, AsksForTheBannerOnceOnTheToysFirstFrameAndAgainOnTheNextVisit) {
    int shown = 0;
    // The factory has to be in place before Init is called below. It keeps a reference to the
    // local `shown`, so the harness lives in an inner block and is gone before that variable is.
    AdsControl::SetBackendFactory([&shown] { return std::make_unique<BannerCount>(&shown); });
    {
        ToySceneHarness toy;
        // ToySceneOptions leaves ads off by default, so the test starts AdsControl itself.
        toy.Ads()->Init({});
        auto build = [](tb::Scene&) { tb::SceneObject::Create("Toy")->AddComponent<ToyStartup>(); };
        toy.Load("toy", build);
        // Load returns only after the components have had their first frame, so the request has
        // already been made.
        EXPECT_EQ(shown, 1);
        ToyStartup* startup = tb::FindObject("Toy")->GetComponent<ToyStartup>();
        startup->Owner().SetActive(false);
        startup->Owner().SetActive(true);
        toy.Step(30);
        EXPECT_EQ(shown, 1) << "once a visit, not at every enable or frame";
        // A second load builds a new ToyStartup, which asks once for its own visit: 1 + 1 = 2.
        toy.Load("toy", build);
        EXPECT_EQ(shown, 2);
    }
    // The factory is static and still refers to `shown`, so it must not stay set after this test
    // returns.
    AdsControl::SetBackendFactory({});
}

TEST(ToyStartup, WithoutTheShellTheToyStartsQuietly) {
    ToySceneHarness toy({.managers = false});
    toy.Load("toy", [](tb::Scene&) { tb::SceneObject::Create("Toy")->AddComponent<ToyStartup>(); });
    // With no managers there is no AdsControl to show a banner, yet the flag is set: it tells that
    // the toy got as far as asking, not that a banner appeared.
    EXPECT_TRUE(tb::FindObject("Toy")->GetComponent<ToyStartup>()->BannerAsked());
}

// ---- SoundSwitchFollower ----------------------------------------------------------------------

class SoundSwitchFollowerTest : public ::testing::Test {
protected:
    ToySceneHarness toy;
    // The values handed to onSoundChange, in call order, from all followers that Load makes.
    std::vector<bool> told;

    ~SoundSwitchFollowerTest() override { tb::AudioListener::SetVolume(1.0f); }

    // A toy with one follower per name, each over a looping source of its own.
    void Load(std::vector<const char*> names) {
        toy.Load("loops", [this, names](tb::Scene&) {
            for (const char* name : names) {
                tb::SceneObject* o = tb::SceneObject::Create(name);
                auto* loop = o->AddComponent<tb::AudioSource>();
                loop->SetLoop(true);
                auto* follower = o->AddComponent<SoundSwitchFollower>();
                follower->sources.emplace_back(loop);
                follower->onSoundChange = [this](bool on) { told.push_back(on); };
            }
        });
    }
    SoundSwitchFollower& Follower(const char* name) {
        return *tb::FindObject(name)->GetComponent<SoundSwitchFollower>();
    }
    bool Muted(const char* name) { return tb::FindObject(name)->GetComponent<tb::AudioSource>()->Mute(); }
};

TEST_F(SoundSwitchFollowerTest, SourcesStartMutedWhenSoundIsOffAndFollowTheSwitch) {
    // The switch goes off before the scene is built, so the follower has to read the setting when
    // it starts; no change arrives to tell it.
    toy.Settings()->SetIsSoundOn(false);
    Load({"Toy"});
    EXPECT_TRUE(Muted("Toy"));
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Muted("Toy"));
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(Muted("Toy"));
    // Two entries for the two flips after loading: muting at the start does not call the handler.
    EXPECT_EQ(told, (std::vector<bool>{true, false}))
        << "the new state, though the settings still read the old";
}

TEST_F(SoundSwitchFollowerTest, SeveralFollowersShareTheSlotAndTheLastOneOutGivesItBack) {
    Load({"A", "B"});
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(Muted("A"));
    EXPECT_TRUE(Muted("B")) << "enabling B did not take the switch away from A";

    // B is disabled while sound is off, so its source keeps the mute it had, and the next flip
    // reaches only A.
    Follower("B").SetEnabled(false);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Muted("A")) << "disabling B did not clear the slot under A";
    EXPECT_TRUE(Muted("B")) << "a disabled follower is not told";

    Follower("A").SetEnabled(false);
    // The slot must be empty here, or the settings would go on calling into followers that no
    // longer listen.
    EXPECT_FALSE(toy.Settings()->OnSoundChange) << "the last follower gave the slot back";
    EXPECT_EQ(SoundSwitchFollower::EnabledCount(), 0u);
}

TEST_F(SoundSwitchFollowerTest, DisablingKeepsASlotSomeoneElseTookAndEnablingTakesItBack) {
    Load({"Toy"});
    int other = 0;
    // This replaces the callback the follower had put in the slot. From here until the follower is
    // enabled again, a flip reaches only the counter.
    toy.Settings()->OnSoundChange = GameSettingMgr::SoundChangeCallback([&other] { ++other; });
    Follower("Toy").SetEnabled(false);
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_EQ(other, 1) << "the other callback stays";

    // The follower missed the switch going off, so on enabling it must read the setting again as
    // well as take back the slot. The counter then stays at 1 through the next flip.
    Follower("Toy").SetEnabled(true);
    EXPECT_TRUE(Muted("Toy")) << "re-enabled with sound off";
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Muted("Toy"));
    EXPECT_EQ(other, 1);
}

TEST_F(SoundSwitchFollowerTest, ALeftToyIsNeverCalled) {
    Load({"A", "B"});
    // Loading another scene takes both followers away without disabling them by hand. Had one
    // stayed in the slot, the flip below would have put a false into `told`.
    toy.Load("empty", [](tb::Scene&) {});
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(toy.Settings()->OnSoundChange);
    EXPECT_EQ(SoundSwitchFollower::EnabledCount(), 0u);
}

TEST_F(SoundSwitchFollowerTest, TheListenerFormSetsTheVolumeFromTheSwitch) {
    toy.Load("listener", [](tb::Scene&) {
        // There are no sources in this form: the switch acts on the global listener volume, 0 for
        // off and 1 for on.
        tb::SceneObject::Create("Toy")->AddComponent<SoundSwitchFollower>()->listener = true;
    });
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
}

TEST_F(SoundSwitchFollowerTest, AThrowingHandlerDoesNotSilenceTheOthers) {
    Load({"A", "B"});
    // This replaces the handler that Load gave A, so the single false expected in `told` can only
    // come from B.
    Follower("A").onSoundChange = [](bool) { throw std::runtime_error("toy bug"); };
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(Muted("B"));
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_FALSE(toy.Settings()->IsSoundOn()) << "the switch itself still went off";
}

// ---- GlobalStateGuard -------------------------------------------------------------------------

class GlobalStateGuardTest : public ::testing::Test {
protected:
    ToySceneHarness toy;

    ~GlobalStateGuardTest() override { tb::AudioListener::SetVolume(1.0f); }

    // A toy that changes everything the guard keeps, some in its builder, some as it plays.
    void LoadMeddlingToy() {
        toy.Load("meddler", [](tb::Scene&) {
            tb::SceneObject* o = tb::SceneObject::Create("Toy");
            // The chassis goes on before the builder makes its changes, while the 2D gravity and
            // the listener volume change only after the load, when the toy has already had its
            // first frame.
            AddToyChassis(*o);
            tb::Physics::SetGravity({0.0f, 0.0f, 9.81f});
            tb::Physics::IgnoreLayerCollision(10, 10);
            tb::Physics::IgnoreLayerCollision(8, 9);
            tb::Time::SetTimeScale(0.25f);
        });
        tb::Physics2D::SetGravity({3.0f, 0.0f});
        tb::AudioListener::SetVolume(0.0f);
    }
};

TEST_F(GlobalStateGuardTest, LeavingTheToyPutsGravityLayersAndTimeBackWhateverItChanged) {
    LoadMeddlingToy();
    toy.Step();
    // The toy's own value must hold while it is being played, which shows that the values below
    // come from leaving it.
    EXPECT_EQ(tb::Time::timeScale(), 0.25f);
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_EQ(tb::Physics::Gravity(), tb::Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_EQ(tb::Physics2D::Gravity(), tb::Vector2(0.0f, -9.81f));
    EXPECT_EQ(tb::Time::timeScale(), 1.0f);
    EXPECT_FALSE(tb::Physics::GetIgnoreLayerCollision(10, 10));
    // The pair was set as (8, 9) and is read as (9, 8), since the order of the two layers does not
    // matter.
    EXPECT_FALSE(tb::Physics::GetIgnoreLayerCollision(9, 8));
}

TEST_F(GlobalStateGuardTest, TheListenerFollowsTheSwitchAsItIsOnLeavingNotAsItWasOnArriving) {
    for (const bool soundOnLeaving : {true, false}) {
        toy.Settings()->SetIsSoundOn(!soundOnLeaving);
        // The listener arrives matching the switch, and the toy then sets it to 0. For sound on at
        // leaving: the switch is off and the volume 0 on arrival, the switch goes on inside the
        // toy, and the volume must be 1 afterwards. A guard that put back the arrival value would
        // give 0.
        tb::AudioListener::SetVolume(soundOnLeaving ? 0.0f : 1.0f);
        LoadMeddlingToy();
        // The player turns the switch inside the toy.
        toy.Settings()->SetIsSoundOn(soundOnLeaving);
        toy.Load("next", [](tb::Scene&) {});
        EXPECT_EQ(tb::AudioListener::Volume(), soundOnLeaving ? 1.0f : 0.0f)
            << "sound on leaving " << soundOnLeaving;
    }
}

TEST_F(GlobalStateGuardTest, DisablingRestoresAndAGuardWhoseObjectNeverWokeStillRestores) {
    LoadMeddlingToy();
    // Disabling alone restores, with the toy's scene still loaded.
    tb::FindObject("Toy")->GetComponent<GlobalStateGuard>()->SetEnabled(false);
    EXPECT_EQ(tb::Time::timeScale(), 1.0f);
    EXPECT_EQ(tb::Physics::Gravity(), tb::Vector3(0.0f, -9.81f, 0.0f));

    toy.Load("asleep", [](tb::Scene&) {
        tb::SceneObject* o = tb::SceneObject::Create("Toy");
        // The object is made inactive before the guard is added, so the guard is never enabled.
        // The time scale of 3 must still return to 1 when the scene is left.
        o->SetActive(false);
        o->AddComponent<GlobalStateGuard>();
        tb::Time::SetTimeScale(3.0f);
    });
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_EQ(tb::Time::timeScale(), 1.0f);
}

TEST(SoundSwitchFollowerLoops, PlayWithTheToyMutedWhenSoundIsOffAndAgainAfterAnEnable) {
    ToySceneHarness toy;
    toy.Settings()->SetIsSoundOn(false);
    // The loop sits on a child made after the follower, so it wakes after it.
    toy.Load("toy", [](tb::Scene&) {
        tb::SceneObject* o = tb::SceneObject::Create("Toy");
        auto* follower = o->AddComponent<SoundSwitchFollower>();
        tb::SceneObject* child = tb::SceneObject::Create("Loop");
        child->GetTransform().SetParent(&o->GetTransform());
        auto* loop = child->AddComponent<tb::AudioSource>();
        // The source would not start by itself, and the test never sets its loop flag, so playing
        // and looping below are both the follower's doing.
        loop->SetPlayOnAwake(false);
        loop->SetClip(tb::Synth::Hum());
        loop->SetVolume(0.0f);
        follower->loops.emplace_back(loop);
    });
    tb::AudioSource* loop = tb::FindObject("Loop")->GetComponent<tb::AudioSource>();
    EXPECT_TRUE(loop->IsPlaying()) << "at volume 0 too";
    EXPECT_TRUE(loop->Loop());
    EXPECT_TRUE(loop->Mute());
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(loop->Mute());
    EXPECT_TRUE(loop->IsPlaying());

    tb::SceneObject& o = *tb::FindObject("Toy");
    // Clearing the records drops the first start, so the count at the end covers only the restart:
    // 1 means the loop was started again once, not twice.
    toy.ClearRecords();
    o.SetActive(false);
    EXPECT_FALSE(loop->IsPlaying());
    o.SetActive(true);
    toy.Step();
    EXPECT_TRUE(loop->IsPlaying()) << "shown again, it plays again";
    EXPECT_FALSE(loop->Mute());
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::LoopStart), 1u);
}

TEST(ToyChassis, PutsTheLoopsUnderTheSwitch) {
    ToySceneHarness toy;
    toy.Settings()->SetIsSoundOn(false);
    toy.Load("toy", [](tb::Scene&) {
        tb::SceneObject* o = tb::SceneObject::Create("Toy");
        // The source is passed only to the chassis. Its mute shows that the loops reach a
        // follower, and BannerAsked shows that the chassis adds a ToyStartup as well.
        AddToyChassis(*o, {o->AddComponent<tb::AudioSource>()});
    });
    EXPECT_TRUE(tb::FindObject("Toy")->GetComponent<tb::AudioSource>()->Mute());
    EXPECT_TRUE(tb::FindObject("Toy")->GetComponent<ToyStartup>()->BannerAsked());
}

}  // namespace
}  // namespace toykit
