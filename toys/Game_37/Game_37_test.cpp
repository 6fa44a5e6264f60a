/*
 * Drives the real scene frame by frame through the harness and checks the guide's timing, sounds
 * and taps against its 3.5 s and 6.5 s halves. The fixture loads the scene before each of its
 * tests and reads state through the live controller. The last test builds a bare controller
 * instead, to see it run without its references.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/haptics/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "toys/Game_37/BreathController.h"
#include "toys/Game_37/Scene.h"
#include "toys/Game_37/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_37 {
namespace {

class BreathTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_37", BuildScene); }
    // Dereferences what it finds, so a scene with a controller must be loaded; the helpers below
    // rest on this too.
    BreathController& Guide() { return *tb::FindObjectOfType<BreathController>(); }
    std::string Label() { return Guide().textBreath.Get()->GetText(); }
    float Scale() { return Guide().rectImage.Get()->LocalScale().x; }
    // The names of the one-shot clips on record, in the order of its entries.
    std::vector<std::string> Breaths() {
        std::vector<std::string> clips;
        for (const tb::AudioRecordEntry& e : tb::AudioSystem::Current()->Record().Entries())
            if (e.kind == tb::AudioRecordKind::OneShot) clips.push_back(e.clip);
        return clips;
    }
};

TEST_F(BreathTest, TheLabelTurnsAtThreeAndAHalfAndTenSecondsWithTheDiscFullAndAtRest) {
    const double start = tb::Time::timeAsDouble();
    EXPECT_EQ(Label(), "Breath In");
    struct Turn {
        double at;
        std::string label;
        float scale;  // as the label turns, the last half's tween has just ended
    };
    std::vector<Turn> turns;
    std::string last = Label();
    // Long enough to see the turn at 20.0 s and well short of the next at 23.5 s.
    while (tb::Time::timeAsDouble() - start < 20.2) {
        // Read before the step, since the step that turns the label also starts the next tween.
        const float before = Scale();
        toy.Step();
        if (Label() != last) {
            last = Label();
            turns.push_back({tb::Time::timeAsDouble() - start, last, before});
        }
    }
    const std::vector<Turn> expected = {{3.5, "Breath Out", 1.3f},
                                        {10.0, "Breath In", 1.0f},
                                        {13.5, "Breath Out", 1.3f},
                                        {20.0, "Breath In", 1.0f}};
    ASSERT_EQ(turns.size(), expected.size());
    for (size_t i = 0; i < turns.size(); ++i) {
        // A turn can only show on a frame, so it may be off by one frame of 1/60 s, with a hair
        // for rounding.
        EXPECT_NEAR(turns[i].at, expected[i].at, 1.01 / 60.0) << expected[i].label;
        EXPECT_EQ(turns[i].label, expected[i].label);
        EXPECT_NEAR(turns[i].scale, expected[i].scale, 0.002f) << "at " << expected[i].at << " s";
    }
    // One sound and one tap for each of the four turns; the breath in that opens the scene is not
    // among those expected.
    EXPECT_EQ(Breaths(), (std::vector<std::string>{"breath.out", "breath.in", "breath.out", "breath.in"}));
    EXPECT_EQ(toy.HapticTapCount(), 4u);
    EXPECT_EQ(toy.Engine().Routines().Count(), 1u) << "each cycle's routine ends as it starts the next";
}

TEST_F(BreathTest, WithTheSwitchesOffItBreathesSilentlyAndASwitchFlippedMidHalfActsFromTheNext) {
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    // SetUp has already loaded the scene once, so it is loaded again to begin a breath with both
    // switches off.
    toy.Load("Game_37", BuildScene);
    toy.StepSeconds(1.0f);
    EXPECT_GT(Scale(), 1.05f) << "the disc swells all the same";
    toy.Settings()->SetIsSoundOn(true);
    toy.Settings()->SetIsVibration(true);
    // Brings the time to 3.4 s, just before the turn: the switches are on by now, but the half
    // that began without them stays silent. The 0.2 s step below crosses 3.5 s.
    toy.StepSeconds(2.4f);
    EXPECT_EQ(Label(), "Breath In");
    EXPECT_TRUE(Breaths().empty());
    EXPECT_EQ(tb::Haptics::Record().Size(), 0u);
    toy.StepSeconds(0.2f);
    EXPECT_EQ(Label(), "Breath Out");
    EXPECT_EQ(Breaths(), (std::vector<std::string>{"breath.out"}));
    EXPECT_EQ(toy.HapticTapCount(), 1u);
}

TEST_F(BreathTest, LeavingMidBreathLeavesNoRoutineOrTweenBehind) {
    toy.StepSeconds(2.0f);
    ASSERT_GT(tb::Tweens::ActiveCount(), 0);
    toy.Load("empty", [](tb::Scene&) {});
    EXPECT_EQ(toy.Engine().Routines().Count(), 0u);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
    // Runs to 7 s after the load, past the 3.5 s mark at which a surviving routine would have
    // played the breath out.
    toy.StepSeconds(5.0f);
    EXPECT_TRUE(Breaths().empty());
}

TEST_F(BreathTest, TheTourWatchesABreathIn) {
    // The tour's waits come to 1.7 + 1.2 + 2.0 = 4.9 s, which falls between the turns at 3.5 s and
    // 10 s.
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Label(), "Breath Out");
}

TEST(BreathScene, WithoutItsPictureAndLabelTheGuideSaysSoAndKeepsTime) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) { tb::SceneObject::Create("Breath")->AddComponent<BreathController>(); });
    EXPECT_TRUE(log.Contains("no picture"));
    EXPECT_TRUE(log.Contains("no label"));
    toy.StepSeconds(11.0f);
    // Within 11 s the turns at 3.5 s and 10 s each give a tap, even with nothing to show.
    EXPECT_EQ(toy.HapticTapCount(), 2u);
    EXPECT_EQ(toy.Engine().Routines().Count(), 1u);
}

}  // namespace
}  // namespace Game_37
