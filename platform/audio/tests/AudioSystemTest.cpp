/*
 * Tests the audio system from inside a running engine: with SDL's dummy device, with no usable
 * device, and offline. Sounds are started through AudioSource components, then judged by the play
 * record, by the voice state or by the mixed samples. Tests that choose a driver set the
 * environment before installing the system. The later tests cover the record's capacity and what
 * happens to the mix and the clocks while the game is in the background.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/tests/AudioTestUtil.h"
#include "platform/automation/ScriptParser.h"
#include "platform/base/ScopedLogCapture.h"

namespace tb {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // With overwrite false a value already in the environment stays. The name pointer is kept, not
    // copied, so it must outlive the object; the tests pass literals. Each test declares this
    // before its Engine, so the engine is destroyed first and the variable holds for its whole
    // life.
    ScopedEnv(const char* name, const char* value, bool overwrite = true) : name_(name) {
        // Copied into a string at once, since the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, overwrite ? 1 : 0);
    }
    ~ScopedEnv() {
        // The optional tells a variable that was unset from one that was set to an empty string,
        // and each is restored as it was.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioSystemTest, InstallIsIdempotent) {
    Engine engine;
    AudioSystem& first = AudioSystem::Install(engine, {.output = AudioOutput::Offline});
    // The second call asks for no particular output, yet the first call's offline choice stands,
    // as the missing device shows.
    AudioSystem& second = AudioSystem::Install(engine);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(AudioSystem::Current(), &first);
    EXPECT_FALSE(first.HasDevice());
}

// The dummy driver runs SDL's audio thread in real time: sounds end on that thread's clock.
TEST(AudioSystemTest, PlaysThroughSdlsAudioThread) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
    Engine engine;
    AudioSystem& audio = AudioSystem::Install(engine);
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_EQ(audio.DriverName(), "dummy");

    AudioSource* source = SceneObject::Create("Toy")->AddComponent<AudioSource>();
    source->PlayOneShot(test::ConstantClip(0.1f, 0.05f, "short"));
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts 0.05 s; the 5 s limit only keeps a stalled audio thread from hanging the
    // test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        engine.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source->IsPlaying()) << "the callback never ran";
    EXPECT_EQ(audio.Record().Count(AudioRecordKind::OneShot, "short"), 1u);

    // A test can still read a real mix: the callback is held off meanwhile.
    source->PlayOneShot(test::ConstantClip(0.25f, 5));
    // Two floats per frame, so out.size() - 2 below is the first channel of the last frame.
    std::vector<float> out(2 * 4800);
    audio.MixForTest(out.data(), 4800);
    EXPECT_NEAR(out[out.size() - 2], 0.25f, 1e-4f);
}

TEST(AudioSystemTest, WithoutADeviceMixesSilentlyAndStillRecords) {
    // Overwrites any value already set, because this test needs opening the device to fail.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // Must be in place before Install, which is where the warning is logged.
    ScopedLogCapture log;
    Engine engine;
    AudioSystem& audio = AudioSystem::Install(engine);
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(log.Count(LogLevel::Warning, "No audio device"), 1u);

    AudioSource* source = SceneObject::Create("Toy")->AddComponent<AudioSource>();
    source->PlayOneShot(test::ConstantClip(0.1f, 0.1f, "blip"));
    // Eight frames at 60 per second are about 0.13 s, just longer than the 0.1 s clip.
    engine.RunFrames(8);
    EXPECT_FALSE(source->IsPlaying()) << "the main thread pulled the mix, so the clip ended";
    ASSERT_EQ(audio.Record().Size(), 1u);
    EXPECT_EQ(audio.Record().Entries()[0].clip, "blip");
    EXPECT_EQ(log.Count(LogLevel::Warning, "No audio device"), 1u) << "one warning, not one per sound";
}

TEST(AudioSystemTest, ShutdownClosesTheDeviceAndLateStopsAreHarmless) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy", false);
    Engine engine;
    AudioSystem& audio = AudioSystem::Install(engine);
    AudioSource* source = SceneObject::Create("Toy")->AddComponent<AudioSource>();
    source->SetClip(test::ConstantClip(0.1f, 1));
    source->SetLoop(true);
    source->Play();
    // The loop is still playing here. The audio system and its record are read afterwards, so
    // Shutdown must leave that object alive; the source is not touched again.
    engine.Shutdown();
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_EQ(audio.Record().Count(AudioRecordKind::Stop), 1u) << "the scene went, and its loop with it";
}

// A toy's scene as a builder would make it: a component that plays sounds on timed calls.
struct Jukebox : Component {
    Ref<AudioSource> sfx;
    Ref<AudioSource> ambience;
    std::shared_ptr<AudioClip> pop;

    // The three calls land at 0.25, 0.5 and 0.75 s, all before the script leaves the scene at 1.0
    // s. The second pop passes no volume and is recorded at 1.0.
    void Start() override {
        CallLater("pop", 0.25f, [this] { sfx->PlayOneShot(pop, 0.8f); });
        CallLater("sea", 0.5f, [this] { ambience->Play(); });
        CallLater("pop again", 0.75f, [this] { sfx->PlayOneShot(pop); });
    }
};

void BuildStage(Scene&) {
    SceneObject* box = SceneObject::Create("Jukebox");
    Jukebox* jukebox = box->AddComponent<Jukebox>();
    jukebox->pop = Synth::Pop({.seed = 1});
    AudioSource* sfx = box->AddComponent<AudioSource>();
    // Without this on both sources, a source could start by itself on load and put entries in the
    // record that no timed call made.
    sfx->SetPlayOnAwake(false);
    AudioSource* ambience = SceneObject::Create("Ambience")->AddComponent<AudioSource>();
    ambience->SetClip(Synth::Sea({.seconds = 2}));
    ambience->SetLoop(true);
    ambience->SetPlayOnAwake(false);
    ambience->SetVolume(0.6f);
    // The timed lambdas read these references only when they fire, so they can be filled in after
    // the component is added.
    jukebox->sfx = sfx;
    jukebox->ambience = ambience;
}

TEST(AudioSystemTest, TheRecordShowsWhatAScriptedScenePlayed) {
    Engine engine;
    AudioSystem& audio = AudioSystem::Install(engine, {.output = AudioOutput::Offline});
    engine.Scenes().Register(1, "Stage", BuildStage);
    engine.Scenes().Register(2, "Empty", [](Scene&) {});
    engine.Scenes().LoadScene("Stage");
    // The wait lets the timed calls fire, launching Empty unloads the stage and so stops the sea,
    // and two more frames pass before quit.
    const ScriptParseResult script = ParseScript("wait 1.0\nlaunch Empty\nframes 2\nquit\n", "stage.txt");
    ASSERT_TRUE(script.Ok());
    engine.RunScript(script.ToScript());
    EXPECT_EQ(engine.Run(600), 0);

    const auto entries = audio.Record().Entries();
    ASSERT_EQ(entries.size(), 4u);
    // Two frames of start-up put the first pop near 0.283 s, with one and a half frames of slack.
    EXPECT_NEAR(entries[0].time, 0.25 + 2.0 / 60, 1.5 / 60);
    struct Expected {
        AudioRecordKind kind;
        const char* clip;
        const char* source;
        float volume;
        double time;
    };
    const Expected expected[] = {
        {AudioRecordKind::OneShot, "pop", "Jukebox", 0.8f, 0.25},
        {AudioRecordKind::LoopStart, "sea", "Ambience", 0.6f, 0.5},
        {AudioRecordKind::OneShot, "pop", "Jukebox", 1.0f, 0.75},
        {AudioRecordKind::Stop, "sea", "Ambience", 0.6f, 1.0},  // the scene was unloaded
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].kind, expected[i].kind);
        EXPECT_EQ(entries[i].clip, expected[i].clip);
        EXPECT_EQ(entries[i].source, expected[i].source);
        EXPECT_FLOAT_EQ(entries[i].volume, expected[i].volume);
        // The scene starts a couple of frames into the run; the spacing is the script's.
        EXPECT_NEAR(entries[i].time - entries[0].time, expected[i].time - expected[0].time, 1.5 / 60);
        // The frame number and the time must agree at 60 frames per second: an entry at 0.2833 s
        // belongs to frame 17.
        EXPECT_EQ(entries[i].frame, std::llround(entries[i].time * 60));
    }
    EXPECT_EQ(audio.GetMixer().ActiveVoiceCount(), 0);
}

TEST(AudioRecordTest, KeepsTheNewestEntriesUpToItsCapacity) {
    AudioRecord record(4);
    // Ten entries go into room for four, so c0 to c5 are dropped and c6 to c9 remain, oldest
    // first, while TotalAdded still counts ten.
    for (int i = 0; i < 10; ++i) record.Add({.frame = i, .clip = "c" + std::to_string(i)});
    EXPECT_EQ(record.Size(), 4u);
    EXPECT_EQ(record.TotalAdded(), 10u);
    const auto entries = record.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.front().clip, "c6");
    EXPECT_EQ(entries.back().clip, "c9");
    record.Clear();
    EXPECT_EQ(record.Size(), 0u);
    EXPECT_TRUE(record.Entries().empty());
    EXPECT_EQ(AudioRecord().Capacity(), 4096u);
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

// The engine, the audio system and Level() used below come from AudioFixture.
class AudioBackgroundTest : public ::testing::Test, public test::AudioFixture {};

// A phone sends the game to the background by a focus loss or a pause (minimised, another app in
// front); either way the sound stops and the game's clocks stand still until it comes back.
TEST_F(AudioBackgroundTest, TheBackgroundHoldsTheMixAndTheClocksAndTheReturnGoesOnWhereTheyStood) {
    // The two notifications have opposite senses: focus false and pause true both mean leaving.
    // The away field holds the argument for leaving, and its negation brings the game back.
    struct Way {
        const char* name;
        void (Engine::*notify)(bool);
        bool away;
    };
    for (const Way way :
         {Way{"focus", &Engine::NotifyFocus, false}, Way{"pause", &Engine::NotifyPause, true}}) {
        SCOPED_TRACE(way.name);
        AudioSource* source = SceneObject::Create("Loop")->AddComponent<AudioSource>();
        source->SetClip(test::ConstantClip(0.25f, 30, "loop"));
        source->SetLoop(true);
        source->Play();
        engine.RunFrames(30);
        EXPECT_NEAR(Level(), 0.25f, 1e-4f);

        (engine.*way.notify)(way.away);
        engine.Frame();  // the frame that hears of it still runs its time
        ASSERT_TRUE(engine.InBackground());
        // Taken after the frame that still ran its time, so the later comparisons can demand exact
        // equality.
        const double time = engine.Clock().time;
        const double unscaled = engine.Clock().unscaledTime;
        const double fixed = engine.Clock().fixedTime;
        const float position = source->Time();
        engine.RunFrames(120);
        EXPECT_TRUE(audio.BackgroundPaused());
        EXPECT_EQ(engine.Clock().time, time);
        EXPECT_EQ(engine.Clock().unscaledTime, unscaled);
        EXPECT_EQ(engine.Clock().fixedTime, fixed);
        EXPECT_FLOAT_EQ(source->Time(), position) << "the voice holds where it was";
        EXPECT_NEAR(Level(), 0.0f, 1e-6f) << "nothing is heard";
        // Game time stands still here, so a wait that only watched the clock would never end.
        engine.RunSeconds(1.0f);
        EXPECT_EQ(engine.Clock().time, time) << "waiting on game time in the background returns";

        (engine.*way.notify)(!way.away);
        // The clock gains 0.5 s, which is 30 frames, so one of these 31 adds no time.
        engine.RunFrames(31);
        EXPECT_FALSE(audio.BackgroundPaused());
        EXPECT_NEAR(engine.Clock().time, time + 0.5, 1e-6);
        // The clip is 30 s long, so the position cannot have wrapped round to a smaller value.
        EXPECT_GT(source->Time(), position);
        EXPECT_NEAR(Level(), 0.25f, 1e-4f) << "the loop goes on";
        // The next way runs in the same engine; a loop left playing would add its 0.25 to the
        // level read there.
        source->Stop();
    }
}

TEST_F(AudioBackgroundTest, TheListenersOwnPauseStillHoldsTheMixAfterTheGameComesBack) {
    // Set before the trip to the background, so the return has a pause of the game's own that it
    // must not clear.
    AudioListener::SetPause(true);
    engine.NotifyFocus(false);
    engine.RunFrames(2);
    engine.NotifyFocus(true);
    engine.RunFrames(2);
    EXPECT_FALSE(audio.BackgroundPaused());
    AudioSource* source = SceneObject::Create("Loop")->AddComponent<AudioSource>();
    source->PlayOneShot(test::ConstantClip(0.25f, 5));
    EXPECT_NEAR(Level(), 0.0f, 1e-6f) << "the game's pause is its own";
    AudioListener::SetPause(false);
    // The one-shot started during the pause was held rather than lost, and is heard once the pause
    // lifts.
    EXPECT_NEAR(Level(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace tb
