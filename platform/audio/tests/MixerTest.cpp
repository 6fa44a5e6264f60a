/*
 * Drives a Mixer by hand, with no audio device, and reads the result back from the interleaved
 * stereo samples it writes. Constant clips make a gain, fade or pause show up as a plain number,
 * while clip length is measured by counting frames until a voice is reported ended. The usual
 * order is to start or change voices, render, then poll, and only then ask for state that depends
 * on rendering. The last test renders on a second thread instead, while the main thread issues
 * commands and polls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/synth/Synth.h"
#include "platform/base/testing/ParamName.h"

namespace tb {
namespace {

// A level that is easy to read back through the mixer: `seconds` of a constant value.
std::shared_ptr<AudioClip> Constant(float value, float seconds, std::string name = "dc") {
    // The length is cut to whole samples at 48000 per second, so 0.1 s gives 4800 mono samples.
    return AudioClip::Create(std::move(name),
                             std::vector<float>(static_cast<size_t>(seconds * 48000), value));
}

class MixerTest : public ::testing::Test {
protected:
    Mixer mixer;
    // Left and right alternate, so frame n sits at indices 2n and 2n + 1.
    std::vector<float> out;

    // Renders `frames` in blocks of 512, as the device asks for them, and polls like a frame would.
    void Render(int frames) {
        // Replacing the old samples means Last and Peak describe just the latest render.
        out.assign(static_cast<size_t>(2 * frames), 0.0f);
        for (int done = 0; done < frames; done += 512) {
            // The final block may be short: 4800 frames are nine blocks of 512 and one of 192.
            mixer.Render(out.data() + 2 * done, std::min(512, frames - done));
        }
        mixer.Poll();
    }
    // This is the left sample of the last frame. It needs an earlier Render of at least one frame,
    // because an empty buffer would make the index wrap around.
    float Last() const { return out[out.size() - 2]; }
    float Peak() const {
        float m = 0;
        for (float v : out) m = std::max(m, std::fabs(v));
        return m;
    }
    // Frames rendered until the voice is reported ended, in blocks of 64.
    int FramesUntilEnd(VoiceId id, int limit = 48000 * 5) {
        // 128 floats hold 64 stereo frames. The result is therefore a multiple of 64, which is why
        // callers allow a difference of one block.
        std::vector<float> block(128);
        int frames = 0;
        // The limit of five seconds keeps a voice that does not end from hanging the test.
        while (mixer.IsActive(id) && frames < limit) {
            mixer.Render(block.data(), 64);
            mixer.Poll();
            frames += 64;
        }
        return frames;
    }
};

TEST_F(MixerTest, OneShotsOfTheSameClipOverlapAndAdd) {
    const auto clip = Constant(0.2f, 1);
    const VoiceId a = mixer.Start(clip);
    const VoiceId b = mixer.Start(clip);
    EXPECT_NE(a, b);
    Render(1024);
    // Index 200 is the left sample of frame 100, where both voices add up: 0.2 + 0.2.
    EXPECT_FLOAT_EQ(out[200], 0.4f);
    EXPECT_FLOAT_EQ(out[201], 0.4f) << "mono plays on both channels";
    EXPECT_FLOAT_EQ(Last(), 0.4f);
    EXPECT_EQ(mixer.ActiveVoiceCount(), 2);
}

// The clip plays at 0.5, so expected is 0.5 * gain * master; gains of 0.5 and 0.5 give 0.125.
struct LevelCase {
    float gain;
    float master;
    float expected;
};

class MixerLevelTest : public MixerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MixerLevelTest, VoiceGainAndListenerGainScaleTheLevel) {
    const LevelCase c = GetParam();
    const VoiceId id = mixer.Start(Constant(0.5f, 1));
    mixer.SetGain(id, c.gain);
    mixer.SetMasterGain(c.master);
    Render(4800);  // the gains glide over a few milliseconds
    EXPECT_NEAR(Last(), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Gains, MixerLevelTest,
                         ::testing::Values(LevelCase{1, 1, 0.5f}, LevelCase{0.5f, 1, 0.25f},
                                           LevelCase{1, 0.5f, 0.25f}, LevelCase{0.5f, 0.5f, 0.125f},
                                           LevelCase{0, 1, 0}, LevelCase{1, 0, 0}),
                         [](const auto& p) {
                             return tb::test::ParamName("Voice", p.param.gain, "Listener", p.param.master);
                         });

TEST_F(MixerTest, PitchTwoPlaysTheClipInHalfTheTime) {
    const auto clip = Constant(0.1f, 0.2f);
    const int normal = FramesUntilEnd(mixer.Start(clip));
    const int doubled = FramesUntilEnd(mixer.Start(clip, {.pitch = 2}));
    // 0.2 s is 9600 frames at 48000 per second, and pitch 2 uses them up in 4800.
    EXPECT_NEAR(normal, 9600, 64);
    EXPECT_NEAR(doubled, 4800, 64);
}

TEST_F(MixerTest, AClipAtAnotherRateIsResampled) {
    const auto clip = AudioClip::Create("slow", std::vector<float>(2400, 0.1f), 1, 24000);  // 0.1 s
    // 2400 samples at 24000 per second must fill 4800 output frames; played one sample per frame
    // they would end after 2400.
    EXPECT_NEAR(FramesUntilEnd(mixer.Start(clip)), 4800, 64);
}

TEST_F(MixerTest, PitchResamplesAToneToTwiceItsFrequency) {
    // 100 Hz for a second; at pitch 2 it crosses zero twice as often.
    std::vector<float> sine(48000);
    for (size_t i = 0; i < sine.size(); ++i) sine[i] = 0.5f * std::sin(2 * 3.14159265f * 100 * i / 48000.0f);
    mixer.Start(AudioClip::Create("sine", sine), {.pitch = 2});
    Render(9600);
    int crossings = 0;
    // Only left samples are compared, each with the one a frame earlier. Zero counts as positive,
    // so touching it does not add a second crossing.
    for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i - 2] < 0) != (out[i] < 0);
    EXPECT_NEAR(crossings, 80, 2);  // 0.2 s of 200 Hz
}

TEST_F(MixerTest, LoopsWrapAndEndWhenTheLoopIsLifted) {
    const auto clip = Constant(0.2f, 0.1f);
    const VoiceId id = mixer.Start(clip, {.loop = true});
    // Ten full passes through the 4800-frame clip.
    Render(48000);
    EXPECT_TRUE(mixer.IsActive(id));
    EXPECT_FLOAT_EQ(Last(), 0.2f);
    // The position is counted within the clip, not summed over the passes.
    EXPECT_LT(mixer.Position(id), 0.1f);
    mixer.SetLoop(id, false);
    // Lifting the loop lets the current pass finish, so at most one clip length remains, plus the
    // block that notices the end.
    EXPECT_LE(FramesUntilEnd(id), 4800 + 64);
}

TEST_F(MixerTest, PauseHoldsThePositionInSilenceAndResumesThere) {
    const VoiceId id = mixer.Start(Constant(0.3f, 1));
    Render(4800);
    mixer.SetPaused(id, true);
    // 512 frames outlast the 240-frame fade, so the position read next is already at rest.
    Render(512);
    const float held = mixer.Position(id);
    EXPECT_NEAR(held, 0.1f + 240 / 48000.0f, 1e-3f) << "a 5 ms fade, then the position stops";
    Render(4800);
    EXPECT_EQ(Peak(), 0.0f);
    EXPECT_FLOAT_EQ(mixer.Position(id), held);
    EXPECT_TRUE(mixer.IsActive(id));
    EXPECT_TRUE(mixer.IsPaused(id));
    mixer.SetPaused(id, false);
    Render(4800);
    EXPECT_FLOAT_EQ(Last(), 0.3f);
    EXPECT_NEAR(mixer.Position(id), held + 0.1f, 1e-3f);
}

TEST_F(MixerTest, ListenerPauseHoldsEveryVoice) {
    const VoiceId id = mixer.Start(Constant(0.3f, 1));
    Render(480);
    mixer.SetMasterPaused(true);
    // The fade falls into this render; silence is checked on the following one.
    Render(4800);
    const float held = mixer.Position(id);
    Render(4800);
    EXPECT_EQ(Peak(), 0.0f);
    EXPECT_FLOAT_EQ(mixer.Position(id), held);
    mixer.SetMasterPaused(false);
    Render(4800);
    EXPECT_FLOAT_EQ(Last(), 0.3f);
}

TEST_F(MixerTest, StopFadesOutAtOnceAndReleasesTheClip) {
    auto clip = Constant(0.3f, 1);
    const std::weak_ptr<AudioClip> weak = clip;
    // Moving the clip leaves the test with just the weak pointer, so its expiry shows that the
    // mixer let go.
    const VoiceId id = mixer.Start(std::move(clip));
    Render(512);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsActive(id)) << "stopped as far as the game is concerned at once";
    Render(512);
    EXPECT_LT(std::fabs(out[0] - 0.3f), 0.01f) << "the fade starts from the level";
    // Frame 300 is 6.25 ms in, past the 240 frames of the fade.
    EXPECT_EQ(out[2 * 300], 0.0f) << "and is over within 5 ms";
    EXPECT_TRUE(weak.expired()) << "the mixer no longer holds the clip";
    mixer.Stop(id);  // stopping twice is harmless
}

TEST_F(MixerTest, AStartInTheMiddleBeginsThereWithoutAClick) {
    const VoiceId id = mixer.Start(Constant(0.3f, 1), {.startSeconds = 0.5f});
    EXPECT_FLOAT_EQ(mixer.Position(id), 0.5f) << "the asked position before the mixer has run";
    Render(4800);
    EXPECT_NEAR(mixer.Position(id), 0.6f, 1e-3f);
    EXPECT_LT(out[0], 0.01f) << "faded in";
    mixer.Seek(id, 0.25f);
    EXPECT_FLOAT_EQ(mixer.Position(id), 0.25f);
    Render(480);
    // 480 frames are 0.01 s, counted from the new position.
    EXPECT_NEAR(mixer.Position(id), 0.26f, 1e-3f);
}

TEST_F(MixerTest, AFullMixerTakesOverTheOldestVoice) {
    Mixer small(48000, 4);
    std::vector<std::weak_ptr<AudioClip>> clips;
    std::vector<VoiceId> ids;
    for (int i = 0; i < 6; ++i) {
        auto clip = Constant(0.01f, 1);
        // The weak pointer is taken before the move, which leaves clip empty.
        clips.push_back(clip);
        ids.push_back(small.Start(std::move(clip)));
    }
    std::vector<float> block(1024);
    small.Render(block.data(), 512);
    small.Poll();
    EXPECT_FALSE(small.IsActive(ids[0]));
    EXPECT_FALSE(small.IsActive(ids[1]));
    for (int i = 2; i < 6; ++i) EXPECT_TRUE(small.IsActive(ids[i])) << i;
    EXPECT_TRUE(clips[0].expired());
    EXPECT_TRUE(clips[1].expired());
    // Four remaining voices of 0.01 each; the two displaced ones must add nothing by the last
    // frame.
    EXPECT_NEAR(block[1022], 0.04f, 1e-6f);
}

TEST_F(MixerTest, CommandsBeyondTheQueueWaitAndAreNotLost) {
    const VoiceId id = mixer.Start(Constant(0.5f, 1));
    // Nothing is rendered during these calls, so the commands pile up. The loop ends on gain 1, so
    // losing the final 0.5 would leave the level at 0.5 instead of 0.25.
    for (int i = 0; i < 5000; ++i) mixer.SetGain(id, (i % 2) ? 1.0f : 0.0f);
    mixer.SetGain(id, 0.5f);
    for (int i = 0; i < 8; ++i) Render(4800);
    EXPECT_NEAR(Last(), 0.25f, 1e-4f);
}

TEST_F(MixerTest, ManyLoudPopsAreLimitedBelowFullScaleWhileQuietSoundPassesUnchanged) {
    const auto pop = Synth::Pop();
    for (int i = 0; i < 48; ++i) mixer.Start(pop);
    Render(9600);
    EXPECT_LT(Peak(), 0.95f);
    EXPECT_GT(Peak(), 0.5f);
    // No run of samples stuck at one value, as a hard clip would leave.
    int flat = 0;
    for (size_t i = 2; i < out.size(); i += 2)
        flat = std::max(flat, out[i] == out[i - 2] && out[i] != 0 ? flat + 1 : 0);
    EXPECT_LT(flat, 3);

    // A fresh mixer keeps the loud voices out of this measurement.
    Mixer quiet;
    quiet.Start(Constant(0.3f, 1));
    std::vector<float> block(1024);
    quiet.Render(block.data(), 512);
    EXPECT_FLOAT_EQ(block[1022], 0.3f);
}

TEST_F(MixerTest, EmptyOrMissingClipsStartNothing) {
    // Id 0 stands for no voice, and commands on it or on an unknown id must do nothing.
    EXPECT_EQ(mixer.Start(nullptr), 0u);
    EXPECT_EQ(mixer.Start(AudioClip::Create("empty", {})), 0u);
    EXPECT_FALSE(mixer.IsActive(0));
    mixer.SetGain(0, 1);
    mixer.Stop(12345);
    Render(512);
    EXPECT_EQ(Peak(), 0.0f);
}

// The callback thread renders while the main thread starts, changes and stops voices and drops
// its own references to the clips: nothing may be read after it is freed (run under a sanitizer
// to see the difference) and every voice must end.
TEST_F(MixerTest, RendersOnAnotherThreadWhileTheMainThreadPlays) {
    std::atomic<bool> running{true};
    std::thread audio([&] {
        std::vector<float> block(1024);
        while (running.load()) mixer.Render(block.data(), 512);
    });
    for (int i = 0; i < 3000; ++i) {
        // Clips last 2 to 14 ms and each third one loops, so some voices end by themselves while
        // others need a stop. The mixer gets the sole reference to the clip.
        const VoiceId id =
            mixer.Start(Constant(0.01f, 0.002f * static_cast<float>(1 + i % 7)), {.loop = i % 3 == 0});
        if (i % 2) mixer.SetPitch(id, 1.5f);
        if (i % 5 == 0) mixer.Stop(id);
        mixer.Poll();
    }
    mixer.StopAll();
    // The audio thread must still be rendering here, since stopped voices are reported gone
    // through further renders and polls. The wait gives up after 2000 rounds.
    for (int i = 0; i < 2000 && mixer.ActiveVoiceCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixer.Poll();
    }
    running = false;
    audio.join();
    EXPECT_EQ(mixer.ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace tb
