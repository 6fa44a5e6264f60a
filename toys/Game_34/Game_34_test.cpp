/*
 * Runs the toy in a scene harness with simulated time and checks throwing, smashing, pooling, the
 * tour and a scene with parts missing. The fixture seeds the random generator, loads the scene and
 * finds the controller, whose counters and pools the tests read. Timings count from the load: the
 * first launch comes at 1 s and one more each second after, so the odd fractions in the steps
 * place a check just after or between launches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/Game_34/LightBulbController.h"
#include "toys/Game_34/Manifest.h"
#include "toys/Game_34/Scene.h"
#include "toys/Game_34/ScriptedPlayer.h"
#include "toys/Game_34/Tour.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyCounter.h"

namespace Game_34 {
namespace {

using tb::Vector2;
using tb::Vector3;

class BulbTossTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(uint32_t seed = 7, bool prewarm = true) {
        // Seeded before the load, so everything random from the scene's start onward repeats for
        // the same seed.
        tb::Random::InitState(seed);
        toy.Load("Game_34", [=](tb::Scene&) { BuildToss(prewarm); });
    }
    LightBulbController& Controller() { return *tb::FindObjectOfType<LightBulbController>(); }
    toykit::ObjectPool& Bulbs() { return *Controller().bulbs.Get(); }
    std::vector<LightBulb*> Flying() { return tb::FindObjectsOfType<LightBulb>(); }
    void TapOn(const LightBulb& bulb) { toy.Tap(toy.ScreenPointOf(bulb.GetTransform().Position())); }
    // Which side each launch of the first `seconds` came from.
    std::vector<bool> Sides(uint32_t seed, int seconds) {
        // Loads afresh, so two calls with one seed can be compared and the launch count starts
        // from zero.
        Load(seed);
        std::vector<bool> left;
        for (int s = 0; s < seconds; ++s) {
            // The side is read from the counter: if the left count rose during this second the
            // launch was a left one, otherwise a right one.
            const int before = Controller().LeftLaunches();
            toy.StepSeconds(1.0f);
            EXPECT_EQ(Controller().Launches(), s + 1) << "one bulb a second";
            left.push_back(Controller().LeftLaunches() > before);
        }
        return left;
    }
};

TEST_F(BulbTossTest, ABulbASecondFromASeededSideArcsAcrossInAboutTwoSeconds) {
    const std::vector<bool> first = Sides(11, 10);
    EXPECT_EQ(first, Sides(11, 10)) << "the same seed throws from the same sides";
    // Ten launches must include both sides, or a generator stuck on one side would pass the
    // comparison above.
    EXPECT_NE(std::count(first.begin(), first.end(), true), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), false), 0);

    Load(11);
    // Just past the first launch, so one bulb is out and still close to its launcher.
    toy.StepSeconds(1.02f);
    ASSERT_EQ(Flying().size(), 1u);
    // This bulb is held by reference, because a second one is in flight by the later checks and a
    // new search might list that one first.
    const LightBulb& bulb = *Flying()[0];
    const float startX = bulb.GetTransform().Position().x;
    toy.StepSeconds(1.0f);
    const Vector3 top = bulb.GetTransform().Position();
    EXPECT_NEAR(top.x, 0.0f, 0.6f) << "over the middle half-way";
    EXPECT_GT(top.y, 0.5f);
    toy.StepSeconds(1.0f);
    // The launchers face each other across x = 0, so the far side is the starting x with its sign
    // turned.
    EXPECT_NEAR(bulb.GetTransform().Position().x, -startX, 0.8f) << "at the other side after 2 s";
}

TEST_F(BulbTossTest, ABulbSmashedEarlyIsPooledOnceAndItsOldTimerLeavesItsNextThrowAlone) {
    Load(7, false);  // one bulb, thrown again at once
    toy.StepSeconds(1.5f);
    ASSERT_EQ(Flying().size(), 1u);
    // Keeps hold of the object itself, since the smashed bulb goes inactive and must be recognised
    // when it is thrown again.
    tb::Ref<tb::SceneObject> smashed(&Flying()[0]->Owner());
    TapOn(*Flying()[0]);
    EXPECT_FALSE(smashed->ActiveSelf());
    EXPECT_EQ(Bulbs().IdleCount(), 1u);
    EXPECT_EQ(Controller().number, 1);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "bulb.shatter"), 1u);

    // About 2.1 s after the load, just past the second launch.
    toy.StepSeconds(0.6f);  // the next throw takes the idle bulb again
    EXPECT_TRUE(smashed->ActiveSelf());
    EXPECT_EQ(Bulbs().Count(), 1u);
    // Now about 5.1 s. The first throw's timer would have ended at 5 s, while the second throw's
    // runs to 6 s, so a bulb still active here proves that the old timer was stopped.
    toy.StepSeconds(3.0f);  // past its first throw's 4 s
    EXPECT_TRUE(smashed->ActiveSelf()) << "the first throw's vanishing went with the smash";
    EXPECT_EQ(Bulbs().IdleCount(), 0u);
    toy.StepSeconds(1.0f);
    EXPECT_FALSE(smashed->ActiveSelf()) << "4 s after its own throw";
}

TEST_F(BulbTossTest, OverAMinuteOfTapsThePoolNeverHoldsABulbInFlightAndOnlyHitsCount) {
    Load();
    toykit::ToyPlayer player(toy, 5);
    int checked = 0;
    // Waits until a bulb is in flight, so the missed tap fails for its position and not for want
    // of a target.
    toy.StepSeconds(1.1f);
    toy.Tap({20.0f, 20.0f});
    EXPECT_EQ(Controller().number, 0) << "a tap on empty air";
    // The minute is simulated time, moved on by the player's own moves; the loop also ends at the
    // first failure so one fault is not reported over and over.
    const float end = tb::Time::time() + 60.0f;
    while (tb::Time::time() < end && !HasFailure()) {
        ScriptedMove(player);
        ASSERT_FALSE(toy.Stopped());
        EXPECT_EQ(Flying().size(), Bulbs().InUseCount()) << "every bulb in flight is out of the pool";
        // With a launch each second and a life of 4 s, about four or five bulbs overlap; a pool
        // growing past six would mean bulbs are not coming back.
        EXPECT_LE(Bulbs().Count(), 6u);
        ++checked;
    }
    EXPECT_GT(Controller().number, 10);
    EXPECT_GT(checked, 100);
    // A hit gives one haptic tap and one count, so a difference would show a smash counted twice
    // or a miss that counted.
    EXPECT_EQ(Controller().number, static_cast<int>(toy.HapticTapCount()));
    EXPECT_EQ(Controller().numberText->Value(), Controller().number);
}

TEST_F(BulbTossTest, TheTourPlays) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GE(Controller().Launches(), 3);
}

TEST(BulbTossScene, WithoutBulbsOrLaunchersTheToySaysSoAndRuns) {
    toykit::ToySceneHarness toy;
    // Capturing starts before the load, because the messages are logged as the controller starts.
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene& scene) {
        BuildScene(scene);
        auto* c = tb::FindObjectOfType<LightBulbController>();
        // The references are cleared after the scene is built but before the controller starts.
        // The right launcher stays, yet without a bulb pool it cannot throw either, so the launch
        // count stays at zero.
        c->bulbs = nullptr;
        c->leftSpawn = nullptr;
    });
    EXPECT_TRUE(log.Contains("no bulbs"));
    EXPECT_TRUE(log.Contains("launcher is missing"));
    toy.StepSeconds(3.0f);
    toy.Tap({270, 480});
    EXPECT_EQ(tb::FindObjectOfType<LightBulbController>()->Launches(), 0);
}

}  // namespace
}  // namespace Game_34
