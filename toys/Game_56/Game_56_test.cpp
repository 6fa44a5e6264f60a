/*
 * Plays the balloon wall through simulated fingers and checks what the controller then holds. The
 * fixture loads the scene afresh for each test, and its helpers turn a row and column into a
 * balloon or a screen point. The tests cover sweeps, overlapping rows, the refill, the reuse of
 * bursts, muted settings and the tour; the last one builds its own scene with the pictures and the
 * burst taken away.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "toys/Game_56/BalloonController.h"
#include "toys/Game_56/Scene.h"
#include "toys/Game_56/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_56 {
namespace {

using tb::Vector2;
using tb::Vector3;

class BalloonWallTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_56", BuildScene); }
    BalloonController& Wall() { return *tb::FindObjectOfType<BalloonController>(); }
    tb::SceneObject& Balloon(int row, int column) {
        // The scene adds its renderers row by row, six to a row: row 2, column 3 is index 15.
        return Wall().spriteRenderers[static_cast<size_t>(row * 6 + column)].Get()->Owner();
    }
    // A point on the middle of a row's balloons, at world x.
    Vector2 OnRow(int row, float x) {
        // The hit box is centred 0.125 above the balloon's position, and at that height no
        // neighbouring row's box reaches.
        return toy.ScreenPointOf(Vector3(x, Balloon(row, 0).GetTransform().Position().y + 0.125f, 0.0f));
    }
    int Active() {
        int n = 0;
        for (auto& r : Wall().spriteRenderers) n += r.Get()->Owner().ActiveSelf() ? 1 : 0;
        return n;
    }
    // The boxes reach no further than x = 2.75 on either side, so a sweep from -3 to 3 crosses the
    // whole row.
    void SweepRow(int row) { ASSERT_TRUE(toy.Swipe(OnRow(row, -3.0f), OnRow(row, 3.0f), 0.8f)); }
};

TEST_F(BalloonWallTest, ARowSweptPopsEachOfItsBalloonsOnceAndNothingElse) {
    SweepRow(2);
    ASSERT_EQ(Wall().balloonPop.size(), 6u);
    std::set<const tb::SceneObject*> popped;
    for (auto& b : Wall().balloonPop) popped.insert(b.Get());
    for (int c = 0; c < 6; ++c) {
        EXPECT_TRUE(popped.contains(&Balloon(2, c))) << c;
        EXPECT_FALSE(Balloon(2, c).ActiveSelf());
    }
    // Eight rows of six make 48, less the six popped.
    EXPECT_EQ(Active(), 42);
    EXPECT_EQ(toy.HapticTapCount(), 6u);
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "balloon-wall.pop"),
              6u);
}

TEST_F(BalloonWallTest, AFingerHeldWhereTwoRowsOverlapPopsTheFrontBalloonThenTheOneBehindIt) {
    // Row 2 hangs in front of row 3; their bodies overlap along row 2's top edge.
    const Vector3 front = Balloon(2, 2).GetTransform().Position();
    const Vector3 behind = Balloon(3, 2).GetTransform().Position();
    // Measured from row 2's position, its box ends at 0.125 + 0.52 = 0.645 and row 3's starts at
    // 0.98 + 0.125 - 0.52 = 0.585, so 0.62 lies in both.
    const Vector2 at = toy.ScreenPointOf(Vector3(0.5f * (front.x + behind.x), front.y + 0.62f, 0.0f));
    toy.PressAt(at);
    EXPECT_FALSE(Balloon(2, 2).ActiveSelf());
    EXPECT_TRUE(Balloon(3, 2).ActiveSelf());
    toy.Step();
    EXPECT_FALSE(Balloon(3, 2).ActiveSelf());
    toy.Step(5);
    toy.Release();
    EXPECT_EQ(Wall().balloonPop.size(), 2u);
}

TEST_F(BalloonWallTest, TheLastPopRefillsTheWholeWallInTheSameFrameWithNewPictures) {
    tb::Random::InitState(5);
    std::vector<int> before;
    for (size_t i = 0; i < 48; ++i) before.push_back(Wall().PictureOf(i));
    for (int row = 0; row < 8; ++row) {
        // Row 5 is left for last so that one chosen balloon can be the 48th pop.
        if (row != 5) SweepRow(row);
    }
    // Stops at the middle of column 4, short of column 5's box: 7 x 6 + 5 = 47 popped.
    ASSERT_TRUE(toy.Swipe(OnRow(5, -3.0f), OnRow(5, Balloon(5, 4).GetTransform().Position().x), 0.6f));
    ASSERT_EQ(Wall().balloonPop.size(), 47u);

    toy.PressAt(toy.ScreenPointOf(Balloon(5, 5)));
    EXPECT_EQ(Active(), 48);
    EXPECT_TRUE(Wall().balloonPop.empty());
    int changed = 0;
    for (size_t i = 0; i < 48; ++i) {
        const int picture = Wall().PictureOf(i);
        ASSERT_GE(picture, 0);
        EXPECT_EQ(Wall().spriteRenderers[i].Get()->GetSprite(), Wall().spritesBalloon[picture]);
        changed += picture != before[i] ? 1 : 0;
    }
    // A redraw from six keeps the old picture about one time in six, so some 40 of 48 should
    // change; 24 leaves a wide margin.
    EXPECT_GT(changed, 24) << "six pictures drawn again for every balloon";
    toy.Release();
}

TEST_F(BalloonWallTest, BurstsGoBackOnceEachAndStayFewOverAMinuteOfSweeping) {
    auto check = [&] {
        std::set<const tb::ParticleSystem*> idle;
        for (auto& p : Wall()._particles) {
            ASSERT_NE(p.Get(), nullptr);
            EXPECT_TRUE(idle.insert(p.Get()).second) << "a burst listed twice";
            EXPECT_FALSE(p.Get()->Owner().ActiveSelf()) << "an idle burst still showing";
        }
    };
    SweepRow(4);
    toy.StepSeconds(2.1f);
    EXPECT_EQ(Wall()._particles.size(), 6u) << "each burst back 2 s after its pop";
    // A failed ASSERT inside check only leaves the lambda, so HasFailure is what ends the loop.
    for (int i = 0; i < 45 && !HasFailure(); ++i) {
        const float y = 0.15f + 0.7f * static_cast<float>(i % 7) / 6.0f;
        const Vector2 a{20.0f, y * toy.ScreenSize().y},
            b{toy.ScreenSize().x - 20.0f, (y + 0.05f) * toy.ScreenSize().y};
        ASSERT_TRUE(toy.Swipe(i % 2 ? a : b, i % 2 ? b : a, 0.3f + 0.1f * static_cast<float>(i % 4)));
        check();
        toy.StepSeconds(0.5f);
        check();
    }
    // Exactly the cap: the sweeps must be dense enough to need 16 bursts, and reuse must prevent a
    // seventeenth.
    EXPECT_EQ(Wall().BurstsMade(), BalloonController::kMaxBursts)
        << "bursts are reused, not made for every pop";
}

TEST_F(BalloonWallTest, WithTheSwitchesOffBalloonsStillPopSilently) {
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    SweepRow(0);
    EXPECT_EQ(Wall().balloonPop.size(), 6u);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

TEST_F(BalloonWallTest, TheTourPopsBalloons) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GE(Wall().balloonPop.size(), 8u);
}

TEST(BalloonWallScene, WithoutPicturesOrABurstTheWallSaysSoAndStillPops) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    // The fields are emptied while the scene is built, before Start looks at them and logs.
    toy.Load("bare", [](tb::Scene& scene) {
        BuildScene(scene);
        auto* wall = tb::FindObjectOfType<BalloonController>();
        wall->spritesBalloon.clear();
        wall->_parEffect = {};
    });
    EXPECT_TRUE(log.Contains("no balloon pictures"));
    EXPECT_TRUE(log.Contains("no burst"));
    auto& wall = *tb::FindObjectOfType<BalloonController>();
    // No other row's box reaches the middle of a bottom balloon, so this tap meets just one.
    toy.Tap(toy.ScreenPointOf(wall.spriteRenderers[0].Get()->Owner()));
    EXPECT_EQ(wall.balloonPop.size(), 1u);
    EXPECT_EQ(wall.BurstsMade(), 0);
}

}  // namespace
}  // namespace Game_56
