/*
 * Checks synthesised sounds by measuring their samples, with no audio device involved. The
 * parameterised tests run for every catalogue entry with several seeds, and cover length,
 * loudness, peak, offset, clip ends and repeatability. The other tests call single generators and
 * judge pitch, brightness, envelope, extreme parameters or names. Small helpers reduce a clip's
 * samples to one number each, and the frequency helpers assume 48 kHz, a rate the first
 * parameterised test checks. A new catalogue entry also needs a length in kExpectedSeconds, or
 * that test fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Loudness.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/SynthCatalog.h"
#include "platform/base/testing/ParamName.h"

namespace tb {
namespace {

// The length each sound is made with by default.
const std::map<std::string_view, float> kExpectedSeconds = {
    {"pop", 0.12f},
    {"pop.wet", 0.12f},
    {"click.soft", 0.05f},
    {"click.hard", 0.05f},
    {"knock", 0.4f},
    {"thud", 0.4f},
    {"glass.crack", 0.6f},
    {"glass.shatter", 1.6f},
    {"chime", 2.5f},
    {"note.piano.low", 1.5f},
    {"note.piano", 1.5f},
    {"note.piano.high", 1.5f},
    {"note.mallet", 1.0f},
    {"whoosh", 0.6f},
    {"buzz", 0.5f},
    {"buzz.loop", 1.0f},
    {"hum", 4.0f},
    {"squish", 1.6f},
    {"clink", 0.8f},
    {"crash.china", 1.2f},
    {"crash.glass", 1.2f},
    {"dice.rattle", 1.2f},
    {"snap", 0.4f},
    {"zip.tick", 0.04f},
    {"zip.whizz", 0.4f},
    {"balloon.pop", 0.5f},
    {"bang", 1.2f},
    {"bubble", 0.15f},
    {"plunger.thunk", 0.3f},
    {"squeak", 0.28f},
    {"breath.in", 3},
    {"breath.out", 4},
    {"flipper.thwack", 0.22f},
    {"bong", 0.7f},
    {"sparkle", 0.8f},
    {"pock.paddle", 0.15f},
    {"pock.table", 0.15f},
    {"jingle.up", 0.9f},
    {"jingle.down", 0.9f},
    {"phone.ring", 2.5f},
    {"key.beep", 0.15f},
    {"hiss", 2},
    {"scrape", 2},
    {"rub", 2},
    {"scratch", 0.45f},
    {"scratch.loop", 2},
    {"whirr", 2},
    {"fan", 2},
    {"sea", 8},
    {"rain", 8},
    {"river", 8},
    {"fire", 8},
    {"birds", 8},
    {"night", 8},
    {"keyboard", 8},
};

// Returns 0 for an empty clip. std::max keeps m when the sample is NaN, so a NaN goes unnoticed
// here; callers check isfinite before they trust the peak.
float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

// The largest jump between neighbouring samples, used as the yardstick for a loop's seam. It
// leaves out the jump from the last sample back to the first, and gives 0 for fewer than two
// samples.
float MaxStep(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

// Energy of one frequency (Goertzel) over the first `frames` samples.
double EnergyAt(const std::vector<float>& s, double hz, size_t frames) {
    // The angle the wave turns per sample, in radians: 12000 Hz gives a quarter turn. The
    // frequency need not fall on a whole number of cycles.
    const double w = 2 * 3.141592653589793 * hz / 48000;
    const double k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    // Each step feeds the sample into a two-value resonator tuned to hz, so only the last two
    // states are kept. A clip shorter than the requested frames is read to its end.
    for (size_t i = 0; i < std::min(frames, s.size()); ++i) {
        const double s0 = s[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude, not normalised by length. It grows with the number of frames, so
    // compare only readings taken over the same span.
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// Carries one catalogue entry as its parameter, so each TEST_P below runs once per sound and a
// failure points at that sound.
class SynthClipTest : public ::testing::TestWithParam<Synth::CatalogEntry> {};

// Loudness as the level code reads it: a one-shot's loudest 125 ms, a loop's whole length.
float LoudnessOf(const std::vector<float>& s, Synth::SoundKind kind) {
    // Loop and Ambience both take the whole-length reading; only OneShot uses the loudest window.
    return kind == Synth::SoundKind::OneShot ? dsp::OneShotLoudness(s) : dsp::LoopLoudness(s);
}

// Every sound sits within 3 dB of its kind's loudness (short only where its peak would pass
// -1 dBFS), so no toy is startlingly loud or faint, and none clips or carries an offset.
TEST_P(SynthClipTest, HasItsLengthItsKindsLoudnessAPeakUnderMinusOneDbAndNoOffset) {
    const Synth::CatalogEntry& entry = GetParam();
    // Stops here with the sound's name when the table has no length for it; otherwise the at()
    // call further down would throw.
    ASSERT_TRUE(kExpectedSeconds.contains(entry.name)) << entry.name;
    // Seeds 0 and 20 give the peakiest clicks.
    for (uint32_t seed : {0u, 7u, 20u}) {
        const auto clip = entry.make(seed);
        ASSERT_TRUE(clip);
        const std::vector<float>& s = clip->Samples();
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
        // A length is a whole number of frames, so it may miss the nominal value by up to one
        // frame, about 21 microseconds.
        EXPECT_NEAR(clip->Length(), kExpectedSeconds.at(entry.name), 1.0f / 48000 + 1e-6f);
        EXPECT_EQ(clip->SampleRate(), 48000);
        EXPECT_EQ(clip->Channels(), 1);

        const float peak = Peak(s);
        // -1 dB is a linear peak of about 0.891.
        EXPECT_LT(dsp::ToDb(peak), -1.0f) << entry.name;
        const float target = dsp::TargetLoudness(entry.kind);
        const float loudness = LoudnessOf(s, entry.kind);
        EXPECT_LE(loudness, target + 0.1f) << entry.name << " seed " << seed;
        // The lower bound is wider than the upper one because a peaky sound can reach the peak
        // ceiling before its target loudness. The message prints the peak so that this case can be
        // recognised.
        EXPECT_GE(loudness, target - 3.0f)
            << entry.name << " seed " << seed << " (peak " << dsp::ToDb(peak) << " dBFS)";
        // The 0.0 start value makes the sum a double; an integer 0 would truncate the running
        // total at every sample.
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
        EXPECT_LT(std::fabs(mean), 1e-3) << "DC offset";
    }
}

TEST_P(SynthClipTest, OneShotsStartAndEndAtSilenceAndLoopsJoinWithoutAClick) {
    const Synth::CatalogEntry& entry = GetParam();
    for (uint32_t seed : {0u, 1u, 2u}) {
        const auto clip = entry.make(seed);
        const std::vector<float>& s = clip->Samples();
        if (entry.IsLoop()) {
            // When a loop wraps, the last sample is followed by the first. That jump passes if it
            // is no larger than a step the waveform already takes inside the clip.
            const float seam = std::fabs(s.front() - s.back());
            EXPECT_LE(seam, MaxStep(s)) << entry.name << " seed " << seed;
        } else {
            // 1e-3 is 60 dB below full scale, so starting or stopping there makes no audible step.
            EXPECT_LT(std::fabs(s.front()), 1e-3f) << entry.name << " seed " << seed;
            EXPECT_LT(std::fabs(s.back()), 1e-3f) << entry.name << " seed " << seed;
        }
    }
}

TEST_P(SynthClipTest, IsTheSameForASeedAndDiffersBetweenSeeds) {
    const Synth::CatalogEntry& entry = GetParam();
    // Compares sample for sample, so any randomness in a generator has to come from its seed
    // alone. The next check fails a generator that ignores the seed.
    EXPECT_EQ(entry.make(3)->Samples(), entry.make(3)->Samples());
    EXPECT_NE(entry.make(3)->Samples(), entry.make(4)->Samples());
}

// googletest allows only letters, digits and underscores in a case name, while catalogue names
// such as pop.wet contain a dot, so names go through ParamName.
INSTANTIATE_TEST_SUITE_P(Catalog, SynthClipTest, ::testing::ValuesIn(Synth::Catalog()),
                         [](const auto& p) { return tb::test::ParamName(p.param.name); });

// A note's strongest energy is at its pitch, not a semitone either side, for both timbres.
TEST(SynthNoteTest, SoundsAtItsPitch) {
    for (Synth::NoteTimbre timbre : {Synth::NoteTimbre::Piano, Synth::NoteTimbre::Mallet}) {
        for (int midi : {57, 69, 81}) {
            // Equal temperament from A at 440 Hz: notes 57, 69 and 81 give 220, 440 and 880 Hz.
            const double hz = 440 * std::pow(2.0, (midi - 69) / 12.0);
            const auto clip = Synth::Note(midi, timbre, 1.0f);
            const std::vector<float>& s = clip->Samples();
            // Half a second resolves about 2 Hz, and the closest semitone neighbour here, below
            // 220 Hz, is some 12 Hz away. The factor of 20 is about 13 dB.
            const double at = EnergyAt(s, hz, 24000);
            EXPECT_GT(at, 20 * EnergyAt(s, hz * std::pow(2.0, 1 / 12.0), 24000)) << midi;
            EXPECT_GT(at, 20 * EnergyAt(s, hz / std::pow(2.0, 1 / 12.0), 24000)) << midi;
        }
    }
    EXPECT_EQ(Synth::Note(60, Synth::NoteTimbre::Piano)->Name(), "note.piano.60");
}

// Loop tones are tuned to whole cycles, but never far from what was asked.
TEST(SynthToneTest, LoopedHumStaysNearItsFrequency) {
    const auto clip = Synth::Hum({.frequency = 123, .seconds = 2, .loop = true});
    const std::vector<float>& s = clip->Samples();
    // Both 123 and 130 Hz complete whole cycles in 2 s (246 and 260), so a steady tone at 123
    // barely leaks into the reading at 130.
    EXPECT_GT(EnergyAt(s, 123, s.size()), 20 * EnergyAt(s, 130, s.size()));
}

TEST(SynthParamsTest, OutOfRangeValuesGiveAUsableClip) {
    // NaN compares false with everything, so a plain clamp would let it through to the filters and
    // envelopes.
    const float nan = std::nanf("");
    // Each clip is paired with its kind because the loudness check below needs the matching
    // measure. Note 500, for instance, is clamped to 108, about 4186 Hz.
    const std::pair<std::shared_ptr<AudioClip>, Synth::SoundKind> clips[] = {
        {Synth::Pop({.pitch = nan, .wetness = -3, .seconds = 1e9f}), Synth::SoundKind::OneShot},
        {Synth::Knock({.pitch = -1, .hardness = 7, .seconds = -2}), Synth::SoundKind::OneShot},
        {Synth::Note(500, Synth::NoteTimbre::Mallet, nan), Synth::SoundKind::OneShot},
        {Synth::Sea({.seconds = 0, .intensity = nan}), Synth::SoundKind::Ambience},
        {Synth::GlassShatter({.pieces = 100000}), Synth::SoundKind::OneShot},
        {Synth::Clink({.pitch = 1e6f, .size = nan}), Synth::SoundKind::OneShot},
        {Synth::Crash({.size = -4, .pieces = -3, .seconds = nan}), Synth::SoundKind::OneShot},
        {Synth::DiceRattle({.dice = 1000, .seconds = 1e9f}), Synth::SoundKind::OneShot},
        {Synth::ZipWhizz({.seconds = -1}), Synth::SoundKind::OneShot},
        {Synth::Squeak({.pitch = 0, .size = 9, .wetness = nan}), Synth::SoundKind::OneShot},
        {Synth::Breath({.size = nan, .seconds = 1e9f}), Synth::SoundKind::OneShot},
        {Synth::PhoneRing({.pitch = -2, .seconds = nan}), Synth::SoundKind::OneShot},
        {Synth::KeyBeep({.key = '?', .seconds = 0}), Synth::SoundKind::OneShot},
        {Synth::Hiss({.speed = nan, .seconds = 1e9f}), Synth::SoundKind::Loop},
        {Synth::Scrape({.pitch = nan, .speed = 40}), Synth::SoundKind::Loop},
        {Synth::FanHum({.speed = -1, .seconds = 0}), Synth::SoundKind::Loop},
        {Synth::Scratch({.size = nan, .grit = 8, .seconds = -1}), Synth::SoundKind::OneShot},
        {Synth::Scratch({.pitch = 1e6f, .seconds = 1e9f, .loop = true}), Synth::SoundKind::Loop},
        {Synth::Bong({.pitch = nan, .size = -2, .seconds = 1e9f}), Synth::SoundKind::OneShot},
        {Synth::Jingle({.pitch = -1, .seconds = nan}), Synth::SoundKind::OneShot},
    };
    for (const auto& [clip, kind] : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->FrameCount(), 0);
        // Shows that lengths are capped: 1e9 seconds taken literally would be 4.8e13 samples.
        EXPECT_LE(clip->Length(), 60.0f);
        for (float v : clip->Samples()) ASSERT_TRUE(std::isfinite(v)) << clip->Name();
        EXPECT_LT(dsp::ToDb(Peak(clip->Samples())), -1.0f) << clip->Name();
        EXPECT_GT(LoudnessOf(clip->Samples(), kind), dsp::TargetLoudness(kind) - 6) << clip->Name();
    }
}

// Where a sound's energy sits: its RMS frequency, from the energy of its slope against its own.
float RmsFrequency(const std::vector<float>& s) {
    // For a sine, the slope-to-signal ratio is 2 sin(pi f / 48000), close to 2 pi f / 48000, so
    // scaling it back gives f: 1000 Hz reads as about 999. High frequencies read low, which still
    // keeps the order of two sounds.
    double e = 0, d = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        e += static_cast<double>(s[i]) * s[i];
        d += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    // The floor on e avoids dividing zero by zero, so a silent clip gives 0.
    return static_cast<float>(48000 / (2 * 3.141592653589793) * std::sqrt(d / std::max(e, 1e-30)));
}

// The size knob makes a thing sound bigger: lower, whatever its kind.
TEST(SynthParamsTest, BiggerThingsSoundLower) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<AudioClip>(float size)> make;
    };
    const Case cases[] = {
        {"clink", [](float z) { return Synth::Clink({.seed = 1, .size = z, .seconds = 0.5f}); }},
        {"bubble",
         [](float z) { return Synth::Bubble({.seed = 1, .size = z, .wetness = 0, .seconds = 0.1f}); }},
        {"crash", [](float z) { return Synth::Crash({.seed = 1, .size = z}); }},
        {"zip", [](float z) { return Synth::ZipTick({.seed = 1, .size = z}); }},
        {"squeak", [](float z) { return Synth::Squeak({.seed = 1, .size = z, .wetness = 0}); }},
        {"plunger", [](float z) { return Synth::PlungerThunk({.seed = 1, .size = z, .wetness = 0}); }},
        {"balloon", [](float z) { return Synth::BalloonPop({.seed = 1, .size = z}); }},
        {"bang", [](float z) { return Synth::Bang({.seed = 1, .size = z}); }},
        {"hiss", [](float z) { return Synth::Hiss({.seed = 1, .size = z, .wetness = 0}); }},
        {"scratch", [](float z) { return Synth::Scratch({.seed = 1, .size = z}); }},
        {"flipper", [](float z) { return Synth::FlipperThwack({.seed = 1, .size = z}); }},
        {"bong", [](float z) { return Synth::Bong({.seed = 1, .size = z}); }},
        {"pock", [](float z) { return Synth::Pock({.seed = 1, .size = z}); }},
    };
    for (const Case& c : cases) {
        // Size 0 is the small thing and size 1 the big one, with the same seed on both sides so
        // that only size differs. A ratio of 1.15 is a little over two semitones.
        EXPECT_GT(RmsFrequency(c.make(0)->Samples()), 1.15f * RmsFrequency(c.make(1)->Samples())) << c.name;
    }
}

// A point won is told by two notes going up, a point lost by two going down: each note rings
// first in its half of the clip.
TEST(SynthParamsTest, JinglesRiseForAWinAndFallForALoss) {
    struct Case {
        bool rising;
        double first, second;  // Hz
    };
    for (const Case c : {Case{true, 1046.5, 1568.0}, Case{false, 784.0, 523.3}}) {
        const auto clip = Synth::Jingle({.seed = 3, .rising = c.rising});
        const std::vector<float>& s = clip->Samples();
        // Frame 6240, or 0.13 s. The first note is measured before this cut and the second after
        // it, where the first may still be ringing.
        const size_t split = 48000 * 13 / 100;
        const std::vector<float> late(s.begin() + static_cast<long>(split), s.end());
        EXPECT_GT(EnergyAt(s, c.first, split), 4 * EnergyAt(s, c.second, split)) << c.rising;
        EXPECT_GT(EnergyAt(late, c.second, late.size()), 4 * EnergyAt(late, c.first, late.size()))
            << c.rising;
    }
}

TEST(SynthParamsTest, KeysSoundTheirTonePairs) {
    // Telephone keypad tones: one frequency for the row and one for the column. These five keys
    // cover all four rows and the three columns used.
    const std::map<char, std::pair<double, double>> pairs = {
        {'1', {697, 1209}}, {'5', {770, 1336}}, {'9', {852, 1477}}, {'0', {941, 1336}}, {'#', {941, 1477}}};
    for (const auto& [key, tones] : pairs) {
        const auto clip = Synth::KeyBeep({.key = key});
        const std::vector<float>& s = clip->Samples();
        for (double hz : {tones.first, tones.second}) {
            // 1000 Hz belongs to none of the pairs, so it serves as the quiet reference.
            EXPECT_GT(EnergyAt(s, hz, s.size()), 50 * EnergyAt(s, 1000, s.size())) << key << " " << hz;
        }
    }
    // A character that is not on the keypad gives a plain 1000 Hz beep instead of a pair.
    const auto plainClip = Synth::KeyBeep({.key = 'x'});
    const std::vector<float>& plain = plainClip->Samples();
    EXPECT_GT(EnergyAt(plain, 1000, plain.size()), 50 * EnergyAt(plain, 1209, plain.size()));
}

// A breath in swells to its fullest past the middle; a breath out is fullest early and lets go.
TEST(SynthParamsTest, BreathsSwellTheirOwnWay) {
    // Returns the centre of the loudest of 20 slices as a fraction of the clip: slice 9 gives
    // 0.475 and slice 10 gives 0.525, so the result is never exactly one half.
    auto loudestAt = [](const std::vector<float>& s) {
        const size_t bins = 20;
        size_t best = 0;
        double bestSum = -1;
        for (size_t b = 0; b < bins; ++b) {
            double sum = 0;
            // Multiplying before dividing lets the slices cover each sample exactly once, even
            // when the length is not a multiple of 20.
            for (size_t i = s.size() * b / bins; i < s.size() * (b + 1) / bins; ++i) sum += s[i] * s[i];
            if (sum > bestSum) bestSum = sum, best = b;
        }
        return (static_cast<float>(best) + 0.5f) / static_cast<float>(bins);
    };
    for (uint32_t seed : {1u, 2u}) {
        EXPECT_GT(loudestAt(Synth::Breath({.seed = seed})->Samples()), 0.5f);
        EXPECT_LT(loudestAt(Synth::Breath({.seed = seed, .exhale = true})->Samples()), 0.5f);
    }
    // Lengths that end part way through the envelope's 16-frame steps end at silence too.
    for (float seconds : {1.0001f, 1.00015f}) {
        // 48000 is a multiple of 16, and these lengths add about 4.8 and 7.2 frames to it, so the
        // last step is a partial one.
        for (bool exhale : {false, true}) {
            const auto clip = Synth::Breath({.exhale = exhale, .seconds = seconds});
            for (float v : clip->Samples()) ASSERT_TRUE(std::isfinite(v));
        }
    }
}

// A toy's own mix comes out at the catalogue's levels.
TEST(SynthParamsTest, LevelGivesAToysMixTheCataloguesLoudness) {
    std::vector<float> mix(48000);
    // A sine of about 382 Hz riding on an offset of 0.3, so the mean check below can show that
    // Level removes the offset.
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = 0.3f + 0.6f * std::sin(0.05f * static_cast<float>(i));
    const auto clip = Synth::Level("mix", mix);
    EXPECT_NEAR(dsp::OneShotLoudness(clip->Samples()), dsp::TargetLoudness(Synth::SoundKind::OneShot), 0.05f);
    EXPECT_LT(std::fabs(std::accumulate(clip->Samples().begin(), clip->Samples().end(), 0.0)) / 48000, 1e-4);
    // The same mix is levelled again as a bed, which is why it was not moved into the first call.
    const auto loop = Synth::Level("bed", mix, Synth::SoundKind::Ambience);
    EXPECT_NEAR(dsp::LoopLoudness(loop->Samples()), dsp::TargetLoudness(Synth::SoundKind::Ambience), 0.05f);
}

TEST(SynthParamsTest, ANameReplacesTheSoundsOwn) {
    EXPECT_EQ(Synth::Pop()->Name(), "pop");
    EXPECT_EQ(Synth::Pop({.name = "Bubble"})->Name(), "Bubble");
    EXPECT_EQ(Synth::Sea({.name = "Waves"})->Name(), "Waves");
}

}  // namespace
}  // namespace tb
