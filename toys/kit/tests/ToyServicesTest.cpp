/*
 * Checks the toys' calls for settings, ads, analytics, sound and haptics, both with the shell's
 * managers and without them. The harness records shots, taps and events, and the tests count those
 * records after each group of calls. Without managers the calls must still work and stay quiet;
 * with them, sound and vibration must each obey their own switch.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/synth/Synth.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ToyServices.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

// An object with a source, loaded as a scene of its own.
tb::AudioSource* LoadSource(ToySceneHarness& toy) {
    toy.Load("kit", [](tb::Scene&) {
        // Play on awake is off so that the source adds no playback of its own to the records.
        tb::SceneObject::Create("Toy")->AddComponent<tb::AudioSource>()->SetPlayOnAwake(false);
    });
    return tb::FindObject("Toy")->GetComponent<tb::AudioSource>();
}

TEST(ToyServices, WithoutTheShellTheSwitchesReadOnAndEveryCallIsQuiet) {
    ToySceneHarness toy({.managers = false});
    tb::AudioSource* source = LoadSource(toy);
    tb::ScopedLogCapture log;
    EXPECT_EQ(ToyServices::Settings(), nullptr);
    EXPECT_TRUE(ToyServices::IsSoundOn());
    EXPECT_TRUE(ToyServices::IsVibration());
    EXPECT_EQ(ToyServices::LevelName(), "");
    ToyServices::ShowBanner();
    int continued = 0;
    ToyServices::ShowInterstitial([&continued] { ++continued; });
    EXPECT_EQ(continued, 1) << "no ads manager: the continuation runs at once";
    // An empty continuation must be accepted too, with nothing to run.
    ToyServices::ShowInterstitial({});
    ToyServices::SendTypePlay("Heart");
    ToyServices::ReportException(std::runtime_error("caught"));
    ToyFeedback::PlayOneShot(source, tb::Synth::Pop());
    ToyFeedback::HapticTap();
    // The switches read on without settings, so the shot and the tap above really happen.
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_TRUE(toy.AnalyticsEvents().empty());
    EXPECT_FALSE(log.Contains("== null."));
}

TEST(ToyServices, FeedbackFollowsEachSwitchOnItsOwn) {
    ToySceneHarness toy;
    tb::AudioSource* source = LoadSource(toy);
    const std::vector<std::shared_ptr<tb::AudioClip>> clips = {tb::Synth::Pop({.name = "a"}),
                                                               tb::Synth::Pop({.name = "b"})};
    // Replay plays the source's own clip, so it needs one; the one-shots bring theirs.
    source->SetClip(tb::Synth::HardClick());
    struct Case {
        bool sound, vibration;
        size_t shots, taps;
    };
    for (const Case c : {Case{true, true, 2, 1}, Case{false, true, 0, 1}, Case{true, false, 2, 0}}) {
        toy.Settings()->SetIsSoundOn(c.sound);
        toy.Settings()->SetIsVibration(c.vibration);
        // Cleared after the switches are set, so each case counts from zero and just its own calls
        // are measured.
        toy.ClearRecords();
        ToyFeedback::PlayOneShot(source, clips[0]);
        ToyFeedback::PlayRandomOneShot(source, clips);
        // An empty list and a null source must add nothing: of the four one-shot calls here, two
        // are counted when sound is on.
        ToyFeedback::PlayRandomOneShot(source, {});
        ToyFeedback::PlayOneShot(nullptr, clips[0]);
        ToyFeedback::HapticTap();
        ToyFeedback::Replay(source);
        ToyFeedback::Replay(nullptr);
        ToyFeedback::Vibrate();
        EXPECT_EQ(toy.OneShotCount(), c.shots) << "sound " << c.sound;
        EXPECT_EQ(toy.HapticTapCount(), c.taps) << "vibration " << c.vibration;
        // Replay is recorded as a play and not as a one-shot. Of its two calls the one on null
        // does nothing, so 2 / 2 = 1 play is expected with sound on and 0 with it off.
        EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::Play), c.shots / 2);
        // Vibrate is called once, like the tap, and follows the same switch, so the tap count
        // serves for both.
        EXPECT_EQ(tb::Haptics::Record().Count(tb::HapticKind::Vibrate), c.taps);
    }
}

TEST(ToyServices, AVariantSwitchIsReportedUnderTheToysName) {
    ToySceneHarness toy;
    LoadSource(toy);
    ToyServices::SendTypePlay("Star");
    std::vector<std::string> engine;
    for (const std::string& e : toy.AnalyticsEvents()) {
        // rfind from position 0 matches at the very start or not at all, so this keeps the events
        // whose text begins with "engine ".
        if (e.rfind("engine ", 0) == 0) engine.push_back(e);
    }
    // LevelName is "kit" because that is the name LoadSource gives the scene.
    EXPECT_EQ(engine, std::vector<std::string>{R"(engine Type_Play {"LevelName":"kit","Type":"Star"})"});
}

}  // namespace
}  // namespace toykit
