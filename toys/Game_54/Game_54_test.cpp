/*
 * Plays the balloon pump through the scene harness and checks what it shows, what it sounds and
 * what it leaves behind. The tests tap, advance time and then read the controller's state, some of
 * them also the audio and haptic records. They share one set of numbers: a balloon starts at 0.15,
 * gains 0.12 a stroke and bursts on the third.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_54/PumpBallonController.h"
#include "toys/Game_54/Scene.h"
#include "toys/Game_54/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_54 {
namespace {

using tb::AudioRecordKind;
using tb::Vector2;

// A stroke takes 1 s: the handle down and back up, 0.5 s each.
constexpr float kStroke = 1.05f;

class PumpTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    const Vector2 anywhere{270, 300};

    void SetUp() override { toy.Load("Game_54", BuildScene); }
    // Looked up afresh on each call and dereferenced unchecked, so a scene with a controller must
    // be loaded.
    PumpBallonController& Pump() { return *tb::FindObjectOfType<PumpBallonController>(); }
    float Size() { return Pump()._ballonTrans.Get()->LocalScale().x; }
    size_t Played(const char* clip) {
        return tb::AudioSystem::Current()->Record().Count(AudioRecordKind::OneShot, clip);
    }
    // Waits out the stroke with 0.05 s to spare, because a tap made before the handle is back up
    // is ignored.
    void Stroke() {
        toy.Tap(anywhere);
        toy.StepSeconds(kStroke);
    }
};

TEST_F(PumpTest, ThreeStrokesGrowTheBalloonByTwelveHundredthsAndTheThirdBurstsItIntoANewSmallOne) {
    EXPECT_FLOAT_EQ(Size(), 0.15f);
    // Kept from before the burst: afterwards Picture() refers to the new balloon, while the bits
    // must match the old one's colour.
    const int first = Pump().Picture();
    ASSERT_GE(first, 0);
    EXPECT_EQ(Pump()._spriteRenderer.Get()->GetSprite(), Pump().sprites[first]);

    Stroke();
    EXPECT_NEAR(Size(), 0.27f, 1e-5f);
    Stroke();
    EXPECT_NEAR(Size(), 0.39f, 1e-5f);
    EXPECT_EQ(Played("pump.bang"), 0u);

    // The third stroke is stepped in pieces: at 0.35 s the balloon is squeezed 0.03 below its
    // 0.39, at 0.85 s it is past 0.5, and at 1 s a new one has replaced it.
    toy.Tap(anywhere);
    toy.StepSeconds(0.35f);
    EXPECT_NEAR(Size(), 0.36f, 1e-4f) << "the squeeze gives first";
    toy.StepSeconds(0.5f);
    EXPECT_GT(Size(), 0.5f) << "swelling past the size that bursts";
    toy.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(Size(), 0.15f);
    EXPECT_EQ(Pump()._spriteRenderer.Get()->GetSprite(), Pump().sprites[Pump().Picture()]);
    EXPECT_EQ(Played("pump.air"), 3u);
    EXPECT_EQ(Played("pump.bang"), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_GT(Pump()._parEffect.Get()->ParticleCount(), 20);
    EXPECT_EQ(Pump()._parEffect.Get()->startColor.a, Pump().colors[first])
        << "bits of the burst balloon's rubber";
    EXPECT_FALSE(Pump().isChange);
}

TEST_F(PumpTest, TapsDuringAStrokeOrOnTheOverlayDoNotPump) {
    toy.Tap(anywhere);
    toy.StepSeconds(0.2f);
    toy.Tap(anywhere);  // the handle on its way down
    toy.StepSeconds(0.5f);
    toy.Tap(anywhere);  // on its way back up
    toy.StepSeconds(kStroke);
    // One stroke's growth only; had an extra tap started another stroke, the air sound would have
    // played more than once.
    EXPECT_NEAR(Size(), 0.27f, 1e-5f);
    EXPECT_EQ(Played("pump.air"), 1u);

    const tb::SceneObject& panel = toykit::AddOverlayPanel();
    // Gives the new panel a frame before its screen position is asked for.
    toy.Step();
    toy.Tap(toy.ScreenPointOf(panel));
    toy.StepSeconds(kStroke);
    EXPECT_NEAR(Size(), 0.27f, 1e-5f);
    EXPECT_FALSE(Pump().isChange);
}

TEST_F(PumpTest, ABurstWithoutItsBitsOrWithTheSwitchesOffStillStartsANewBalloon) {
    Pump()._parEffect = nullptr;
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    // The third stroke bursts the balloon with no particles, sound or vibration available, and the
    // size must still reset.
    for (int i = 0; i < 3; ++i) Stroke();
    EXPECT_FLOAT_EQ(Size(), 0.15f);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
    Stroke();
    EXPECT_NEAR(Size(), 0.27f, 1e-5f) << "the pump goes on";
}

TEST_F(PumpTest, LeavingMidStrokeLeavesNoTweenOrCallbackBehind) {
    toy.Tap(anywhere);
    // Past the turn at 0.5 s, so the upward half is still running when the scene goes. The second
    // waited afterwards outlasts the 0.4 s that were left.
    toy.StepSeconds(0.6f);
    toy.Load("empty", [](tb::Scene&) {});
    toy.StepSeconds(1.0f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

TEST_F(PumpTest, TheTourBlowsTheBalloonUpUntilItBursts) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_FLOAT_EQ(Size(), 0.15f);
    EXPECT_EQ(Played("pump.bang"), 1u);
}

TEST(PumpScene, WithoutPicturesOrAHandleThePumpSaysSoAndGoesOn) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene& scene) {
        BuildScene(scene);
        // Cleared inside the load callback, after building, because the message is expected by the
        // time Load returns.
        tb::FindObjectOfType<PumpBallonController>()->sprites.clear();
    });
    EXPECT_TRUE(log.Contains("no balloon pictures"));
    auto& pump = *tb::FindObjectOfType<PumpBallonController>();
    // Three strokes reach the burst, which must reset the size even with no picture to choose
    // from.
    for (int i = 0; i < 3; ++i) {
        toy.Tap({270, 300});
        toy.StepSeconds(kStroke);
    }
    EXPECT_FLOAT_EQ(pump._ballonTrans.Get()->LocalScale().x, 0.15f);

    toy.Load("no handle", [](tb::Scene& scene) {
        BuildScene(scene);
        tb::FindObjectOfType<PumpBallonController>()->_handPump = nullptr;
    });
    EXPECT_TRUE(log.Contains("no handle"));
    toy.Tap({270, 300});
    toy.StepSeconds(kStroke);
    // With no handle to move, a tap must not leave the pump marked as busy.
    EXPECT_FALSE(tb::FindObjectOfType<PumpBallonController>()->isChange);
}

}  // namespace
}  // namespace Game_54
