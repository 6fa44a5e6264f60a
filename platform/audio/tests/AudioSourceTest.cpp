/*
 * Drives an AudioSource on a scene object and checks it from three sides: the mixed output level,
 * the entries in the audio record, and the source's own state. Clips of a constant value turn the
 * expected level into simple arithmetic over the voices playing. Time passes by running engine
 * frames, 60 to the second, so frame counts are chosen to fall clearly before or after a clip's
 * end. A parameterised suite reuses the same setup for the ways a source can be ended, and the
 * last test builds an engine without audio.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/tests/AudioTestUtil.h"
#include "platform/base/ScopedLogCapture.h"

namespace tb {
namespace {

using test::ConstantClip;

// The AudioFixture base is constructed before the members below, so the engine and audio system it
// provides exist by the time the toy and its source are created.
class AudioSourceTest : public ::testing::Test, protected test::AudioFixture {
protected:
    SceneObject* toy = SceneObject::Create("Toy");
    AudioSource* source = toy->AddComponent<AudioSource>();
    // A constant 0.2 for 1 s; blip is 0.1 for 0.1 s. The differing values let a level tell which
    // clip is sounding.
    std::shared_ptr<AudioClip> tone = ConstantClip(0.2f, 1, "tone");
    std::shared_ptr<AudioClip> blip = ConstantClip(0.1f, 0.1f, "blip");

    // Gives the record's kinds in order, so comparing the whole list also catches an entry too
    // many.
    std::vector<AudioRecordKind> Kinds() const {
        std::vector<AudioRecordKind> kinds;
        for (const auto& e : audio.Record().Entries()) kinds.push_back(e.kind);
        return kinds;
    }
};

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClip) {
    source->SetClip(tone);
    source->Play();
    source->PlayOneShot(tone);
    source->PlayOneShot(tone, 0.5f);
    EXPECT_NEAR(Level(), 0.2f + 0.2f + 0.1f, 1e-4f);
    EXPECT_TRUE(source->IsPlaying());
    const auto entries = audio.Record().Entries();
    // Entry 0 is the main clip's Play; 1 and 2 are the one-shots in call order.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].kind, AudioRecordKind::OneShot);
    EXPECT_EQ(entries[2].volume, 0.5f);
    EXPECT_EQ(entries[2].source, "Toy");
    EXPECT_EQ(entries[2].clip, "tone");
}

TEST_F(AudioSourceTest, VolumeMuteAndTheListenerScaleEverythingThatPlays) {
    source->SetClip(tone);
    source->Play();
    source->PlayOneShot(tone);
    source->SetVolume(0.5f);
    // Two voices of 0.2 at half volume; the listener's 0.5 then halves that again to 0.1.
    EXPECT_NEAR(Level(), 0.2f, 1e-4f);
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Level(), 0.1f, 1e-4f);
    source->SetMute(true);
    EXPECT_NEAR(Level(), 0.0f, 1e-4f);
    EXPECT_TRUE(source->IsPlaying()) << "a muted source goes on playing";
    source->SetMute(false);
    source->SetVolume(7);
    EXPECT_EQ(source->Volume(), 1.0f);
    // Volume 7 was clamped to 1 and the listener is still at 0.5: 0.4 * 1 * 0.5 = 0.2.
    EXPECT_NEAR(Level(), 0.2f, 1e-4f);
}

TEST_F(AudioSourceTest, StopSilencesTheOneShotsToo) {
    source->SetClip(tone);
    source->Play();
    source->PlayOneShot(tone);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Level(), 0.0f);
    // Two voices end, but the source records a single Stop.
    EXPECT_EQ(Kinds(), (std::vector{AudioRecordKind::Play, AudioRecordKind::OneShot, AudioRecordKind::Stop}));
    source->Stop();
    EXPECT_EQ(audio.Record().Size(), 3u) << "stopping a silent source records nothing";
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndPlayOrUnPauseGoOnFromThere) {
    source->SetClip(tone);
    source->Play();
    engine.RunFrames(30);  // half a second
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    const float held = source->Time();
    EXPECT_NEAR(held, 0.5f, 0.01f);
    engine.RunFrames(30);
    EXPECT_NEAR(source->Time(), held, 0.006f) << "only the 5 ms fade after the pause";
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    source->Play();  // resumes rather than restarting
    // A restart would read close to 0; resuming goes on from about 0.5. The record shows this Play
    // as an UnPause.
    EXPECT_GT(source->Time(), 0.4f);
    EXPECT_EQ(Kinds(), (std::vector{AudioRecordKind::Play, AudioRecordKind::Pause, AudioRecordKind::UnPause,
                                    AudioRecordKind::Pause, AudioRecordKind::UnPause}));
    source->Play();  // playing: restarts
    EXPECT_LT(source->Time(), 0.01f);
}

TEST_F(AudioSourceTest, AClipEndsOnItsOwnOverEngineFrames) {
    source->PlayOneShot(blip);  // 0.1 s
    // Five frames are 0.083 s, just inside the clip; three more make 0.133 s, past its end.
    engine.RunFrames(5);
    EXPECT_TRUE(source->IsPlaying());
    engine.RunFrames(3);
    EXPECT_FALSE(source->IsPlaying());
    // The voice must be released, not merely silent.
    EXPECT_EQ(audio.GetMixer().ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, ALoopGoesOnAndItsTimeWraps) {
    source->SetClip(blip);
    source->SetLoop(true);
    source->Play();
    // One second is ten passes of blip, yet the record holds one LoopStart, not one per pass.
    engine.RunFrames(60);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), 0.1f);
    EXPECT_EQ(Kinds(), (std::vector{AudioRecordKind::LoopStart}));
    source->SetLoop(false);
    // Clearing the loop flag reaches the voice already playing. Eight frames, 0.133 s, outlast
    // whatever is left of a 0.1 s pass.
    engine.RunFrames(8);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
    source->SetClip(tone);
    source->SetTime(0.75f);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    source->Play();
    engine.RunFrames(6);
    // 0.75 s plus six frames, 0.1 s.
    EXPECT_NEAR(source->Time(), 0.85f, 0.002f);
    source->SetTime(0.25f);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    source->SetTime(99);
    EXPECT_LE(source->Time(), 1.0f);
}

TEST_F(AudioSourceTest, PitchTwoHalvesHowLongAClipPlays) {
    source->SetPitch(2);
    source->PlayOneShot(blip);
    engine.RunFrames(4);  // 0.067 s: a 0.1 s clip at double speed is over
    // At pitch 1 the clip would still be playing here, so an ignored pitch fails the check.
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsTheMainVoiceButNotTheOneShots) {
    source->SetClip(tone);
    source->Play();
    source->PlayOneShot(tone);
    source->SetClip(blip);
    // Only the one-shot's 0.2 remains: the main tone would add another 0.2, and blip, if setting
    // it also started it, 0.1.
    EXPECT_NEAR(Level(), 0.2f, 1e-4f);
    EXPECT_TRUE(source->IsPlaying());
}

// Disabling, deactivating or destroying a source silences everything it started.
struct EndCase {
    // Becomes the test's name suffix, so it must be unique and free of spaces and punctuation.
    const char* name;
    // A plain function pointer, so the lambdas given for it can't capture; what they need comes in
    // as arguments.
    void (*end)(SceneObject& object, AudioSource& source);
};

// Adds only the parameter interface, because AudioSourceTest already derives from testing::Test
// and TestWithParam would bring in a second one.
class AudioSourceEndTest : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEndTest, StopsEveryVoiceOfTheSource) {
    SceneObject* parent = SceneObject::Create("Parent");
    // Needed by the case that deactivates the parent; the others run with it too.
    toy->GetTransform().SetParent(&parent->GetTransform());
    source->SetClip(tone);
    // The looping main voice can't run out, and the 1 s one-shot far outlasts the five frames run
    // here, so the silence at the end must come from the case itself.
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(tone);
    engine.RunFrames(3);
    ASSERT_NEAR(Level(), 0.4f, 1e-4f);
    GetParam().end(*toy, *source);
    // From here on only the mixer and the record are read, because some cases have destroyed the
    // source or its object.
    engine.RunFrames(2);
    EXPECT_EQ(Level(), 0.0f);
    EXPECT_EQ(audio.GetMixer().ActiveVoiceCount(), 0);
    EXPECT_EQ(audio.Record().Count(AudioRecordKind::Stop, "tone"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AudioSourceEndTest,
    ::testing::Values(EndCase{"Disabled", [](SceneObject&, AudioSource& s) { s.SetEnabled(false); }},
                      EndCase{"Deactivated", [](SceneObject& o, AudioSource&) { o.SetActive(false); }},
                      EndCase{"ParentDeactivated",
                              [](SceneObject& o, AudioSource&) { o.ParentObject()->SetActive(false); }},
                      EndCase{"Destroyed", [](SceneObject& o, AudioSource&) { Destroy(&o); }},
                      EndCase{"ComponentDestroyed", [](SceneObject&, AudioSource& s) { Destroy(&s); }}),
    [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndSaysSo) {
    ScopedLogCapture log;
    source->SetClip(tone);
    // Must come before the two play calls; both are refused, and together they log one warning.
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(tone);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.Record().Size(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "disabled"), 1u) << "once, not on every call";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheBuiltObjectIsEnabled) {
    // Declared outside the build scope so the checks can use them after it closes.
    AudioSource* ambience = nullptr;
    AudioSource* quiet = nullptr;
    {
        BuildScope build;
        ambience = SceneObject::Create("Ambience")->AddComponent<AudioSource>();
        ambience->SetClip(tone);
        ambience->SetLoop(true);
        quiet = SceneObject::Create("Quiet")->AddComponent<AudioSource>();
        quiet->SetClip(tone);
        // Ambience leaves this flag alone and still starts, so playing on awake is the default.
        quiet->SetPlayOnAwake(false);
    }
    // Nothing called Play: the clip and flags were set inside the scope, and the source starts by
    // being enabled.
    EXPECT_TRUE(ambience->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
    ambience->Owner().SetActive(false);
    ambience->Owner().SetActive(true);
    EXPECT_TRUE(ambience->IsPlaying()) << "and again on every enable";
}

TEST_F(AudioSourceTest, MissingClipsAndBadValuesAreLoggedAndIgnored) {
    ScopedLogCapture log;
    source->Play();
    source->PlayOneShot(nullptr);
    source->SetPitch(-2);
    source->SetVolume(std::nanf(""));
    EXPECT_FALSE(source->IsPlaying());
    // Rejected values leave the earlier ones in place. NaN is ignored here, unlike a volume of 7,
    // which is clamped.
    EXPECT_EQ(source->Pitch(), 1.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    // Four bad calls were made; the lower bound leaves open how many of them share a warning.
    EXPECT_GE(log.Count(LogLevel::Warning), 2u);
}

TEST(AudioSourceWithoutSystemTest, PlaysNothingWithoutAnAudioSystem) {
    ScopedLogCapture log;
    // A bare engine instead of the fixture, which would supply an audio system. The calls below
    // must all return without one, leaving the source not playing and the reason in the log.
    Engine engine;
    AudioSource* source = SceneObject::Create("Toy")->AddComponent<AudioSource>();
    source->SetClip(test::ConstantClip(0.1f, 1));
    source->Play();
    source->PlayOneShot(source->Clip());
    source->Pause();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("no AudioSystem"));
}

}  // namespace
}  // namespace tb
