/*
 * Checks the mixer by moving sliders, through code and by touch, and reading the volume, mute and
 * playing state of the seven loops. The helpers reach a channel's slider and source through the
 * controller's own table, so an index means the same channel here as there. The fixture loads the
 * full scene for each of its tests, and the last test builds a bare mixer to see how missing parts
 * are handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"
#include "toys/Game_16/AmbientRelaxingController.h"
#include "toys/Game_16/Scene.h"
#include "toys/Game_16/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_16 {
namespace {

using Controller = AmbientRelaxingController;

class MixerTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_16", BuildScene); }
    Controller& Mixer() { return *tb::FindObjectOfType<Controller>(); }
    // Dereferences the slider unchecked, so it suits only the full scene, where each channel has
    // one.
    tb::Slider& SliderOf(size_t k) { return *(Mixer().*Controller::Channels()[k].slider).Get(); }
    tb::AudioSource& SourceOf(size_t k) { return *(Mixer().*Controller::Channels()[k].source).Get(); }
    std::vector<float> Volumes() {
        std::vector<float> v;
        for (size_t k = 0; k < 7; ++k) v.push_back(SourceOf(k).Volume());
        return v;
    }
};

TEST_F(MixerTest, SevenLoopsPlayAtTheirSlidersLevelsAndEachSliderMovesOnlyItsOwn) {
    const std::vector<std::string> clips = {"ambience.sea",     "ambience.rain",  "ambience.fire",
                                            "ambience.river",   "ambience.birds", "ambience.night",
                                            "ambience.keyboard"};
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_TRUE(SourceOf(k).IsPlaying()) << clips[k];
        EXPECT_TRUE(SourceOf(k).Loop());
        EXPECT_EQ(SourceOf(k).Clip()->Name(), clips[k]);
        EXPECT_EQ(SliderOf(k).Value(), SourceOf(k).Volume()) << "each slider starts at its loop's volume";
    }
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 0.6f);
    EXPECT_FLOAT_EQ(SourceOf(4).Volume(), 0.4f);
    for (size_t k = 0; k < 7; ++k) {
        // Taken again on each round, because the sliders moved earlier stay at 0.85. Only entry k
        // is changed, so comparing the whole list also catches a slider that moves another
        // channel's loop.
        std::vector<float> expected = Volumes();
        expected[k] = 0.85f;
        SliderOf(k).SetValue(0.85f);
        EXPECT_EQ(Volumes(), expected) << Controller::Channels()[k].name << "'s slider";
    }
}

TEST_F(MixerTest, DraggingASliderSetsItsLoopAndAtZeroTheLoopPlaysOn) {
    // Rows count from 0 in channel order, so Row_2 is the fire slider, the one read below with
    // index 2.
    const tb::Vector2 knob = toy.ScreenPointOf("ToyCanvas/Panel/Row_2/Slider/HandleArea/Handle");
    toy.Drag(knob, {knob.x + 80.0f, knob.y}, 4);
    EXPECT_GT(SourceOf(2).Volume(), 0.35f);
    EXPECT_EQ(SourceOf(2).Volume(), SliderOf(2).Value());
    // The finger goes almost to the screen's left edge, and the value must come to rest at exactly
    // 0.
    toy.Drag({knob.x + 80.0f, knob.y}, {5.0f, knob.y}, 6);
    EXPECT_EQ(SliderOf(2).Value(), 0.0f);
    EXPECT_EQ(SourceOf(2).Volume(), 0.0f);
    toy.StepSeconds(9.0f);
    EXPECT_TRUE(SourceOf(2).IsPlaying()) << "silent, not stopped";
}

TEST_F(MixerTest, EnteringWithSoundOffAllPlayMutedTheSlidersStillMixAndSoundOnLetsTheMixBeHeard) {
    toy.Settings()->SetIsSoundOn(false);
    // The fixture has already loaded the scene with the sound on, so it is loaded again to enter
    // with the switch off.
    toy.Load("Game_16", BuildScene);
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_TRUE(SourceOf(k).IsPlaying());
        EXPECT_TRUE(SourceOf(k).Mute());
    }
    // Mute and volume are separate: 0.9 set while muted is kept, and is still there once the sound
    // comes on.
    SliderOf(5).SetValue(0.9f);
    EXPECT_FLOAT_EQ(SourceOf(5).Volume(), 0.9f);
    toy.Settings()->SetIsSoundOn(true);
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_FALSE(SourceOf(k).Mute());
        EXPECT_TRUE(SourceOf(k).IsPlaying());
    }
    EXPECT_FLOAT_EQ(SourceOf(5).Volume(), 0.9f);
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(SourceOf(0).Mute());
}

TEST_F(MixerTest, TheTourSetsAMixOfItsOwn) {
    const std::vector<float> before = Volumes();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // Only the direction of each change is checked, for sea, fire and night, so the tour's drags
    // can be adjusted without new numbers here.
    EXPECT_LT(SourceOf(0).Volume(), before[0]);
    EXPECT_GT(SourceOf(2).Volume(), before[2]);
    EXPECT_GT(SourceOf(5).Volume(), before[5]);
}

TEST(MixerScene, AChannelWithoutItsSliderOrLoopIsReportedAndTheRestStillMix) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) {
        tb::SceneObject* o = tb::SceneObject::Create("Mixer");
        auto* source = o->AddComponent<tb::AudioSource>();
        auto* mixer = o->AddComponent<Controller>();
        // Sea gets a loop but no slider, and keyboard gets neither. Both are reported as lacking a
        // slider, since the message looks at that first.
        mixer->audio_Sea = source;
    });
    EXPECT_TRUE(log.Contains("the sea channel has no slider"));
    EXPECT_TRUE(log.Contains("the keyboard channel has no slider"));
    // There is no slider to fire these handlers, so they are called directly. One meets a missing
    // slider and the other finds both halves missing, and both must simply return.
    tb::FindObjectOfType<Controller>()->OnValueChange_Sea();
    tb::FindObjectOfType<Controller>()->OnValueChange_Keyboard();
    toy.Step(3);
}

}  // namespace
}  // namespace Game_16
