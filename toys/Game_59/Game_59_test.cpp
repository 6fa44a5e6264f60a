/*
 * Runs the real aquarium scene in a harness and checks the life of its fish: entry, swimming,
 * startle, exit and reuse. The fixture loads the scene with a fixed random seed, so each run draws
 * the same entries, depths and speeds. Tests then step time or tap, and read the controller's
 * counters, its pool and the fish themselves. Some reload with an empty pool, so that they can
 * follow one fish or count those made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Animator.h"
#include "toys/Game_59/AquariumController.h"
#include "toys/Game_59/Fish.h"
#include "toys/Game_59/Scene.h"
#include "toys/Game_59/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_59 {
namespace {

using tb::Vector3;

class AquariumTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { Load(true); }
    void Load(bool prewarm) {
        tb::Random::InitState(9);
        toy.Load("Game_59", [=](tb::Scene& scene) {
            BuildScene(scene);
            // Changed while the scene is being built, because the controller's Start reads prewarm
            // and fills the pool.
            if (!prewarm) tb::FindObjectOfType<AquariumController>()->prewarm = 0;
        });
    }
    AquariumController& Tank() { return *tb::FindObjectOfType<AquariumController>(); }
    // The tests count on this leaving out sleeping fish: with a full pool, the first entry must
    // still be one that swims.
    std::vector<Fish*> Swimming() { return tb::FindObjectsOfType<Fish>(); }
    // Folds the yaw into −180 to 180, so 350 reads as −10. A half turn can come out with either
    // sign, hence the fabs in the checks.
    float Yaw(const Fish& f) { return std::remainder(f.GetTransform().EulerAngles().y, 360.0f); }
    // Taps a fish where it will be on the frame of the press.
    void TapOn(const Fish& f) {
        // The fish takes one more step before the tap is tested; a startled one can move 0.2 in
        // it, enough to slip from under the finger.
        const Vector3 next =
            f.GetTransform().Position() + f.GetTransform().Rotation() * Vector3(-f._speed, 0, 0);
        toy.Tap(toy.ScreenPointOf(next));
    }
    size_t Blips() {
        size_t n = 0;
        for (int i = 0; i < 3; ++i) {
            // The clip is picked at random for each tap, so the counts of all three names are
            // added up. The names must match those given in BuildScene.
            n += tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot,
                                                            "aquarium.blip." + std::to_string(i));
        }
        return n;
    }
};

TEST_F(AquariumTest, AFishEntersAtOnceAndThenEverySecondFacingTheWayItSwims) {
    EXPECT_EQ(Tank().Spawns(), 1);
    for (int s = 1; s <= 5; ++s) {
        toy.StepSeconds(1.0f);
        EXPECT_EQ(Tank().Spawns(), s + 1);
    }
    std::vector<std::pair<const Fish*, float>> before;
    // Positions are noted before a single step, so the difference is one frame's movement, which
    // should equal _speed.
    for (const Fish* f : Swimming()) before.emplace_back(f, f->GetTransform().Position().x);
    toy.Step();
    for (auto [f, x] : before) {
        const Vector3 at = f->GetTransform().Position();
        EXPECT_GE(at.y, -4.0f);
        EXPECT_LE(at.y, 0.0f);
        EXPECT_GE(f->_speed, 0.01f);
        EXPECT_LE(f->_speed, 0.02f);
        EXPECT_FALSE(f->isClick);
        // Yaw 180 swims toward +x, yaw 0 toward -x.
        const bool right = std::fabs(Yaw(*f)) > 90.0f;
        EXPECT_NEAR(std::fabs(Yaw(*f)), right ? 180.0f : 0.0f, 0.5f);
        EXPECT_NEAR(at.x - x, right ? f->_speed : -f->_speed, 1e-4f);
        EXPECT_FLOAT_EQ(f->_anim.Get()->GetFloat("speed"), 1.0f);
    }
}

TEST_F(AquariumTest, AStartleTurnsAFishOnceButEveryTapBlipsAndTaps) {
    // Time for the first fish to swim in from its entry, which lies out of sight.
    toy.StepSeconds(1.5f);
    Fish& fish = *Swimming()[0];
    const float yaw = Yaw(fish);
    const float speed = fish._speed;
    TapOn(fish);
    EXPECT_TRUE(fish.isClick);
    EXPECT_FLOAT_EQ(fish._speed, speed * Fish::kStartle);
    EXPECT_NEAR(std::fabs(Yaw(fish) - yaw), 180.0f, 1.0f) << "turned about";
    TapOn(fish);
    EXPECT_FLOAT_EQ(fish._speed, speed * Fish::kStartle) << "not faster again";
    EXPECT_NEAR(std::fabs(Yaw(fish) - yaw), 180.0f, 1.0f) << "not turned back";
    EXPECT_EQ(Blips(), 2u);
    EXPECT_EQ(toy.HapticTapCount(), 2u);
}

TEST_F(AquariumTest, AStartledFishLeavesThroughItsHoleAndComesBackFreshFromThePool) {
    Load(false);  // the pool empty, so the next fish is this one
    Fish& fish = *Swimming()[0];
    tb::Ref<tb::SceneObject> object(&fish.Owner());
    TapOn(fish);
    ASSERT_TRUE(fish.isClick);
    // A startled fish covers at least 0.1 a frame, so the 0.8 from its entry to the hole's centre
    // takes about eight frames. The wait also ends before the next spawn, a second after the
    // first, could empty the pool again.
    toy.StepSeconds(0.9f);
    EXPECT_FALSE(object->ActiveSelf()) << "out through the hole on the side it came from";
    ASSERT_EQ(Tank().poollingFish.size(), 1u);
    EXPECT_EQ(Tank().poollingFish[0].Get(), object.Get());
    toy.StepSeconds(0.2f);  // the next fish is the pooled one
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(Tank().poollingFish.empty());
    EXPECT_FALSE(fish.isClick);
    EXPECT_GE(fish._speed, 0.01f);
    EXPECT_LE(fish._speed, 0.02f);
}

TEST_F(AquariumTest, UnstartledFishCrossAndLeaveAndTenMinutesHoldAsFewFishAsOne) {
    Load(false);  // fish made as they are needed
    // Longer than the slowest crossing, so some fish have already been through the pool.
    toy.StepSeconds(12.0f);
    EXPECT_GT(Tank().Spawns(), Tank().FishMade())
        << "fish that crossed went back to the pool and came out again";
    const int afterAMinute = [&] {
        toy.StepSeconds(49.0f);
        return Tank().FishMade();
    }();
    size_t most = 0;
    for (int s = 0; s < 540; s += 30) {
        toy.StepSeconds(30.0f);
        most = std::max(most, Swimming().size());
    }
    // The waits add up to 12 + 49 + 18 × 30 = 601 seconds, and the fish that enters at once makes
    // 602.
    EXPECT_EQ(Tank().Spawns(), 602) << "one a second, the first at once";
    EXPECT_EQ(Tank().FishMade(), afterAMinute) << "the pool serves ten minutes as it served one";
    EXPECT_LE(Tank().FishMade(), 12) << "as many as the scene makes to start with";
    EXPECT_LE(most, 12u);
}

TEST_F(AquariumTest, TheTourPlays) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GE(Tank().Spawns(), 7);
}

TEST(AquariumScene, WithoutTemplatesTheTankSaysSoAndRuns) {
    toykit::ToySceneHarness toy;
    // Must exist before the load, as the error is logged from the controller's Start.
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene& scene) {
        BuildScene(scene);
        tb::FindObjectOfType<AquariumController>()->fishTemplates.clear();
    });
    EXPECT_TRUE(log.Contains("no fish templates"));
    toy.StepSeconds(2.0f);
    toy.Tap({270, 480});
    EXPECT_EQ(tb::FindObjectOfType<AquariumController>()->FishMade(), 0);
}

}  // namespace
}  // namespace Game_59
