/*
 * Drives the built fan scene through simulated touches and checks speed, sound, button travel and
 * swivel against worked numbers. The fixture loads a fresh scene for each of its tests and finds
 * the live controllers through the static instance and a scene search. Time moves only when a test
 * steps the harness, so the expected values follow from the seconds or frames stepped. The last
 * test builds a bare scene of its own, to check that missing sounds and buttons are reported and
 * survived.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "toys/TFan/FanButtonController.h"
#include "toys/TFan/FanController.h"
#include "toys/TFan/Scene.h"
#include "toys/TFan/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace TFan {
namespace {

using tb::Vector2;

class FanTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("TFan", BuildScene); }
    // Needs a loaded fan: the instance is null once the scene is gone, and this dereferences it
    // unchecked.
    FanController& Fan() { return *FanController::instance.Get(); }
    FanButtonController& Head() { return *tb::FindObjectOfType<FanButtonController>(); }
    Vector2 On() { return toy.ScreenPointOf("Fan/Buttons/fanOn"); }
    Vector2 Off() { return toy.ScreenPointOf("Fan/Buttons/fanOff"); }
    void Push(Vector2 at) {
        toy.PressAt(at);
        toy.Release();
    }
    // Counts plays since the record began, so tests compare totals and not differences.
    size_t Clicks() { return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::Play); }
    size_t Vibrations() { return tb::Haptics::Record().Count(tb::HapticKind::Vibrate); }
};

TEST_F(FanTest, SpinsUpInFourPointEightSecondsAndDownToAStandstill) {
    Push(On());
    toy.StepSeconds(2.4f);
    EXPECT_NEAR(Fan().speed, 1200.0f, 20.0f);
    toy.StepSeconds(2.45f);
    EXPECT_EQ(Fan().speed, 2400.0f) << "held at the top, not wobbling round it";
    EXPECT_EQ(Fan().fanSound.Get()->Volume(), 1.0f);

    Push(Off());
    // Starts at full volume and keeps the minimum over all frames, so a dip below silence would
    // show even if a later frame hid it.
    float lowest = 1.0f;
    for (int i = 0; i < 300; ++i) {
        toy.Step();
        lowest = std::min(lowest, Fan().fanSound.Get()->Volume());
    }
    EXPECT_EQ(Fan().speed, 0.0f);
    EXPECT_EQ(lowest, 0.0f);
    const float z = Fan().z;
    toy.StepSeconds(2.0f);
    EXPECT_EQ(Fan().z, z) << "an off fan's blades stand still";
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 360.0f);
}

TEST_F(FanTest, HoldingOnClicksOnceAndPressingItAgainWhileOnDoesNothing) {
    toy.PressAt(On());
    toy.StepSeconds(1.0f);
    toy.Release();
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Vibrations(), 1u);
    // Read after the release: the button of the current state stays down at 0.07 while the other
    // stands at 0.09, and pressing off swaps them.
    EXPECT_FLOAT_EQ(Head().fanOn.Get()->LocalPosition().z, 0.07f);
    EXPECT_FLOAT_EQ(Head().fanOff.Get()->LocalPosition().z, 0.09f);
    // FanOn returns early while the target is above 100, before the click and the vibration.
    Push(On());
    EXPECT_EQ(Clicks(), 1u);
    Push(Off());
    EXPECT_EQ(Clicks(), 2u);
    EXPECT_EQ(Vibrations(), 2u);
    EXPECT_FLOAT_EQ(Head().fanOn.Get()->LocalPosition().z, 0.09f);
    EXPECT_FLOAT_EQ(Head().fanOff.Get()->LocalPosition().z, 0.07f);
}

TEST_F(FanTest, WhereTheHeldFingerIsSetsTheSwivelInput) {
    const Vector2 s = toy.ScreenSize();
    toy.PressAt({s.x * 0.1f, s.y * 0.5f});
    ASSERT_EQ(Head().d, -1.0f);
    struct Case {
        const char* where;
        Vector2 at;
        float d;
    };
    // The order matters, as the finger stays down and drags from one case to the next. The last
    // three expect the -1 left by the left third; at x 0.9 inside the band the input would be 1,
    // so -1 shows that leaving the band keeps the old value.
    const Case cases[] = {
        {"the middle third", {s.x * 0.5f, s.y * 0.4f}, 0.0f},
        {"the right third", {s.x * 0.9f, s.y * 0.6f}, 1.0f},
        {"the left third", {s.x * 0.05f, s.y * 0.3f}, -1.0f},
        {"above the band", {s.x * 0.9f, s.y * 0.8f}, -1.0f},
        {"below the band", {s.x * 0.9f, s.y * 0.2f}, -1.0f},
        {"a button", On(), -1.0f},
    };
    for (const Case& c : cases) {
        toy.DragTo(c.at);
        EXPECT_EQ(Head().d, c.d) << c.where;
    }
    toy.Release();
    EXPECT_EQ(Head().d, 0.0f);
}

TEST_F(FanTest, TheHeadTurnsFortyDegreesASecondToTwentyAndDriftsBack) {
    const Vector2 s = toy.ScreenSize();
    toy.PressAt({s.x * 0.1f, s.y * 0.5f});
    toy.StepSeconds(0.25f);
    // 0.25 seconds at 40 degrees a second is 10. Another second would bring it to 50, but it stops
    // at exactly 20.
    EXPECT_NEAR(Head().y, 10.0f, 0.7f);
    toy.StepSeconds(1.0f);
    EXPECT_EQ(Head().y, 20.0f);
    toy.Release();
    int frames = 0;
    // The frame limit ends the loop if the head never drifts back.
    while (std::abs(Head().y) > 0.1f && frames < 400) {
        toy.Step();
        ++frames;
    }
    // 20 times 0.95 to the power n falls below 0.1 at n = 104, since ln 200 / -ln 0.95 is about
    // 103.3.
    EXPECT_NEAR(frames, 104, 2) << "5% a frame";
    const float yaw = Head().GetTransform().LocalEulerAngles().y;
    toy.Step(30);
    EXPECT_LE(std::abs(Head().y), 0.1f);
    // The rest yaw of 180 plus the remainder of at most 0.1. The head is not snapped to the
    // middle, so the yaw must then stay the same for 30 more frames.
    EXPECT_NEAR(yaw, 180.0f, 0.11f);
    EXPECT_EQ(Head().GetTransform().LocalEulerAngles().y, yaw) << "left where it settled";
}

TEST_F(FanTest, WithSoundOffTheHumAndTheClickAreMutedUntilSoundIsOn) {
    toy.Settings()->SetIsSoundOn(false);
    // Loaded again so that the scene starts with sound already off. The hum must be playing though
    // muted, so that turning sound on only has to unmute it.
    toy.Load("TFan", BuildScene);
    EXPECT_TRUE(Fan().fanSound.Get()->IsPlaying());
    EXPECT_TRUE(Fan().fanSound.Get()->Mute());
    EXPECT_TRUE(Fan().clickSound.Get()->Mute());
    Push(On());
    EXPECT_EQ(Clicks(), 0u) << "the click waits for sound";
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Fan().fanSound.Get()->Mute());
    EXPECT_FALSE(Fan().clickSound.Get()->Mute());
}

TEST_F(FanTest, APressBegunOnTheOverlayNeitherSwitchesNorTurns) {
    const tb::SceneObject& panel = toykit::AddOverlayPanel({100, 960}, {200, 400});
    toy.Step();
    toy.PressAt(toy.ScreenPointOf(panel));
    toy.StepSeconds(0.5f);
    EXPECT_EQ(Head().d, 0.0f);
    EXPECT_EQ(Head().y, 0.0f);
    // Dragging the same touch onto the button must not switch the fan: what counts is where the
    // press began.
    toy.DragTo(On());
    toy.Step();
    toy.Release();
    EXPECT_EQ(Fan().destSpeed, 0.0f);
}

// Loading another scene destroys the fan, whose OnDestroy clears the instance. The two calls have
// no expectation after them; they pass by returning on the null instance.
TEST_F(FanTest, AfterTheToyIsLeftTheButtonsReachNoFan) {
    toy.Load("empty", [](tb::Scene&) {});
    EXPECT_FALSE(FanController::instance);
    FanController::FanOn();
    FanController::FanOff();
}

// The tour ends 0.7 seconds after the press of off, which takes at most 350 from the speed, so the
// blades must still be turning.
TEST_F(FanTest, TheTourSwitchesOnTurnsTheHeadAndSwitchesOff) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Fan().destSpeed, 0.0f);
    EXPECT_GT(Fan().speed, 0.0f) << "still spinning down";
}

TEST(FanScene, AFanWithoutItsSoundsAndButtonsSaysSoAndStillRunsAndTurns) {
    toykit::ToySceneHarness toy;
    // Set up before the load, because the messages are logged while the scene starts.
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) {
        tb::SceneObject* head = tb::SceneObject::Create("Fan");
        head->AddComponent<FanButtonController>();
        tb::SceneObject* blades = tb::SceneObject::Create("Blades");
        blades->GetTransform().SetParent(&head->GetTransform());
        blades->AddComponent<FanController>();
    });
    EXPECT_TRUE(log.Contains("no motor hum"));
    EXPECT_TRUE(log.Contains("missing a button"));
    FanController::FanOn();
    toy.StepSeconds(1.0f);
    EXPECT_NEAR(FanController::instance.Get()->speed, 500.0f, 10.0f);
    const Vector2 s = toy.ScreenSize();
    toy.PressAt({s.x * 0.9f, s.y * 0.5f});
    toy.StepSeconds(0.5f);
    // A hold on the right gives a negative angle and one on the left a positive. Half a second at
    // 40 degrees a second reaches about -20.
    EXPECT_LT(tb::FindObjectOfType<FanButtonController>()->y, -15.0f);
}

}  // namespace
}  // namespace TFan
