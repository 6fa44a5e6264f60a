/*
 * Plays the fireworks scene through a harness that sends touches and steps time, then looks at the
 * results: live shells, particles in the air, recorded one-shot sounds and haptic taps. The
 * fixture loads a fresh scene before each of its tests. The last test stands outside it, loading
 * incomplete scenes and reading the log. A burst lives five seconds from its release, and the
 * timed tests are built on that number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_13/FireWork.h"
#include "toys/Game_13/FireworkKinds.h"
#include "toys/Game_13/FireworkShell.h"
#include "toys/Game_13/Scene.h"
#include "toys/Game_13/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_13 {
namespace {

using tb::Vector2;
using tb::Vector3;

class FireworksTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_13", BuildScene); }
    FireWork& Fireworks() { return *tb::FindObjectOfType<FireWork>(); }
    // One shell sits on the root of a burst, so the length of this list is the number of bursts
    // still alive.
    std::vector<FireworkShell*> Bursts() { return tb::FindObjectsOfType<FireworkShell>(); }
    Vector3 WorldAt(Vector2 screen) {
        return tb::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    }
    // The record adds up over a test, so a count of 1 after a silent tap and a loud one means only
    // the loud one banged.
    size_t Bangs() { return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot); }
};

TEST_F(FireworksTest, ATapBurstsOneFireworkWhereItLiftedWithABangAndATap) {
    const Vector2 at(180.0f, 620.0f);
    toy.PressAt(at);
    EXPECT_TRUE(Fireworks().parMini.Get()->IsPlaying()) << "the sparkler burns while the finger is down";
    const Vector3 w = WorldAt(at);
    const Vector3 sparkler = Fireworks()._tran_MiniFirework.Get()->Position();
    EXPECT_NEAR(sparkler.x, w.x, 1e-4f);
    EXPECT_NEAR(sparkler.y, w.y, 1e-4f);
    EXPECT_EQ(sparkler.z, 0.0f);
    toy.Release();

    const auto bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    const Vector3 p = bursts[0]->GetTransform().Position();
    EXPECT_NEAR(p.x, w.x, 1e-4f);
    EXPECT_NEAR(p.y, w.y, 1e-4f);
    EXPECT_EQ(p.z, kBurstDepth) << "the copy keeps its own depth";
    EXPECT_FALSE(Fireworks().parMini.Get()->IsPlaying());
    EXPECT_EQ(Bangs(), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
}

TEST_F(FireworksTest, TheSparklerFollowsTheHeldFingerAndTheBurstIsWhereItLifts) {
    toy.PressAt({100.0f, 300.0f});
    toy.DragTo({300.0f, 500.0f});
    toy.DragTo({420.0f, 700.0f});
    EXPECT_NEAR(Fireworks()._tran_MiniFirework.Get()->Position().x, WorldAt({420.0f, 700.0f}).x, 1e-4f);
    EXPECT_TRUE(Bursts().empty()) << "nothing bursts while the finger is down";
    toy.Release();
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_NEAR(Bursts()[0]->GetTransform().Position().y, WorldAt({420.0f, 700.0f}).y, 1e-4f);
}

// The two steps straddle the end of a burst's life: at 4.9 seconds the shell is there but holds no
// particles, and at 4.9 + 0.15 = 5.05 seconds it has gone.
TEST_F(FireworksTest, EveryBurstIsGoneFiveSecondsAfterItsReleaseAndFadesOutBeforeThen) {
    toy.Tap({270.0f, 600.0f});
    toy.StepSeconds(4.9f);
    ASSERT_EQ(Bursts().size(), 1u);
    int alive = 0;
    for (const auto* p : Bursts()[0]->Owner().GetComponentsInChildren<tb::ParticleSystem>())
        alive += p->ParticleCount();
    EXPECT_EQ(alive, 0) << "nothing is cut off in mid-air when the copy goes";
    toy.StepSeconds(0.15f);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(FireworksTest, RapidTapsNeverHoldMoreThanFiveSecondsOfBursts) {
    // A tap every fifth of a second for three times a burst's life.
    size_t most = 0;
    // 75 taps 0.2 seconds apart last 15 seconds. Once the first bursts begin to go, 5 / 0.2 = 25
    // are alive together, and the bounds of 24 and 26 leave one either way.
    for (int i = 0; i < 75; ++i) {
        toy.Tap({100.0f + static_cast<float>(i % 7) * 50.0f, 400.0f + static_cast<float>(i % 5) * 80.0f});
        toy.Step(10);
        most = std::max(most, Bursts().size());
    }
    EXPECT_LE(most, 26u);
    EXPECT_GE(most, 24u);
    toy.StepSeconds(5.1f);
    EXPECT_TRUE(Bursts().empty());
}

TEST_F(FireworksTest, EachKindBurstsAndTheDrawIsUniform) {
    // A kind other than the two named below falls into slot 2, so the test relies on there being
    // three. A uniform draw gives about 20 of each in 60 taps, and asking for more than 10 leaves
    // room for chance.
    int seen[3] = {};
    for (int i = 0; i < 60; ++i) {
        toy.Tap({270.0f, 600.0f});
        const auto bursts = Bursts();
        const std::string& kind = bursts.back()->kind;
        ++seen[kind == "peony" ? 0 : kind == "ring" ? 1 : 2];
        // The kind is a reference into the shell, so it is read before the shell is destroyed.
        // Clearing the sky leaves only the new burst for back() to find in the next round.
        for (FireworkShell* b : bursts) tb::Destroy(&b->Owner());
        toy.Step();
    }
    for (int n : seen) EXPECT_GT(n, 10);
    toy.Tap({270.0f, 600.0f});
    // A ring shell emits its stars on its first frame, so the count is taken after stepping and
    // holds for whichever kind was drawn.
    toy.Step(2);
    int alive = 0;
    for (const auto* p : Bursts()[0]->Owner().GetComponentsInChildren<tb::ParticleSystem>())
        alive += p->ParticleCount();
    EXPECT_GT(alive, 50);
}

TEST_F(FireworksTest, TheSwitchSilencesTheListenerAndTheBangFollowsIt) {
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    toy.Tap({270.0f, 600.0f});
    EXPECT_EQ(Bangs(), 0u) << "no bang with sound off";
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
    toy.Tap({270.0f, 600.0f});
    EXPECT_EQ(Bangs(), 1u);

    // Whatever the volume was left at, leaving sets it from the switch and gives the slot back.
    tb::AudioListener::SetVolume(0.3f);
    // Neither switch position gives 0.3, so reading 1 after this load shows that the volume was
    // set afresh.
    toy.Load("empty", [](tb::Scene&) {});
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(toy.Settings()->OnSoundChange);
}

TEST_F(FireworksTest, APressBegunOnTheOverlayBurstsNothing) {
    const tb::SceneObject& panel = toykit::AddOverlayPanel({100, 960}, {200, 400});
    toy.Step();
    // What counts is where the press began: the finger slides off the panel and lifts over open
    // sky, and still nothing fires.
    toy.PressAt(toy.ScreenPointOf(panel));
    toy.DragTo({270.0f, 600.0f});
    toy.Release();
    EXPECT_TRUE(Bursts().empty());
    EXPECT_FALSE(Fireworks().parMini.Get()->IsPlaying());
    EXPECT_EQ(Bangs(), 0u);
}

TEST_F(FireworksTest, TheTourBurstsSeveral) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    // The tour lifts twice after a drag and taps twice, which makes four. Its waits after the
    // first lift add up to 1.8 seconds, so no burst has reached its end yet.
    EXPECT_EQ(Bursts().size(), 4u);
}

TEST(FireworksScene, FireworksWithoutKindsOrACameraSayWhatIsMissingAndStillBang) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) {
        auto* f = tb::SceneObject::Create("FireWork")->AddComponent<FireWork>();
        f->_tran_Firework = {tb::Prefab()};
    });
    EXPECT_TRUE(log.Contains("no camera"));
    EXPECT_TRUE(log.Contains("no sparkler"));
    toy.Tap({270.0f, 600.0f});
    EXPECT_EQ(toy.HapticTapCount(), 1u);

    toy.Load("no kinds", [](tb::Scene& scene) {
        BuildScene(scene);
        for (tb::SceneObject* o : scene.RootObjects()) {
            if (auto* f = o->GetComponent<FireWork>()) f->_tran_Firework.clear();
        }
    });
    EXPECT_TRUE(log.Contains("no kinds"));
    toy.Tap({270.0f, 600.0f});
    EXPECT_TRUE(tb::FindObjectsOfType<FireworkShell>().empty());
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot), 1u);
}

}  // namespace
}  // namespace Game_13
