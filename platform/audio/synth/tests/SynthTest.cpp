#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>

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
    {"sea", 8},
    {"rain", 8},
    {"river", 8},
    {"fire", 8},
    {"birds", 8},
    {"night", 8},
    {"keyboard", 8},
};

float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float MaxStep(const std::vector<float>& s) {
    float m = 0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

// Energy of one frequency (Goertzel) over the first `frames` samples.
double EnergyAt(const std::vector<float>& s, double hz, size_t frames) {
    const double w = 2 * 3.141592653589793 * hz / 48000;
    const double k = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < std::min(frames, s.size()); ++i) {
        const double s0 = s[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

class SynthClipTest : public ::testing::TestWithParam<Synth::CatalogEntry> {};

TEST_P(SynthClipTest, HasItsLengthALevelThatNeverClipsAndNoOffset) {
    const Synth::CatalogEntry& entry = GetParam();
    const auto clip = entry.make(7);
    ASSERT_TRUE(clip);
    const std::vector<float>& s = clip->Samples();
    ASSERT_TRUE(kExpectedSeconds.contains(entry.name)) << entry.name;
    EXPECT_NEAR(clip->Length(), kExpectedSeconds.at(entry.name), 1.0f / 48000 + 1e-6f);
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_EQ(clip->Channels(), 1);

    const float peak = Peak(s);
    EXPECT_LE(peak, 0.99f);
    EXPECT_GE(peak, 0.5f) << "normalised well below the shared peak level";
    EXPECT_GT(Rms(s), 0.01f) << "all but silent";
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
    EXPECT_LT(std::fabs(mean), 1e-3) << "DC offset";
    for (float v : s) ASSERT_TRUE(std::isfinite(v));
}

TEST_P(SynthClipTest, OneShotsStartAndEndAtSilenceAndLoopsJoinWithoutAClick) {
    const Synth::CatalogEntry& entry = GetParam();
    for (uint32_t seed : {0u, 1u, 2u}) {
        const auto clip = entry.make(seed);
        const std::vector<float>& s = clip->Samples();
        if (entry.loop) {
            const float seam = std::fabs(s.front() - s.back());
            EXPECT_LE(seam, MaxStep(s)) << entry.name << " seed " << seed;
        } else {
            EXPECT_LT(std::fabs(s.front()), 1e-3f) << entry.name << " seed " << seed;
            EXPECT_LT(std::fabs(s.back()), 1e-3f) << entry.name << " seed " << seed;
        }
    }
}

TEST_P(SynthClipTest, IsTheSameForASeedAndDiffersBetweenSeeds) {
    const Synth::CatalogEntry& entry = GetParam();
    EXPECT_EQ(entry.make(3)->Samples(), entry.make(3)->Samples());
    EXPECT_NE(entry.make(3)->Samples(), entry.make(4)->Samples());
}

INSTANTIATE_TEST_SUITE_P(Catalog, SynthClipTest, ::testing::ValuesIn(Synth::Catalog()),
                         [](const auto& p) { return tb::test::ParamName(p.param.name); });

// A note's strongest energy is at its pitch, not a semitone either side, for both timbres.
TEST(SynthNoteTest, SoundsAtItsPitch) {
    for (Synth::NoteTimbre timbre : {Synth::NoteTimbre::Piano, Synth::NoteTimbre::Mallet}) {
        for (int midi : {57, 69, 81}) {
            const double hz = 440 * std::pow(2.0, (midi - 69) / 12.0);
            const auto clip = Synth::Note(midi, timbre, 1.0f);
            const std::vector<float>& s = clip->Samples();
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
    EXPECT_GT(EnergyAt(s, 123, s.size()), 20 * EnergyAt(s, 130, s.size()));
}

TEST(SynthParamsTest, OutOfRangeValuesGiveAUsableClip) {
    const float nan = std::nanf("");
    const std::shared_ptr<AudioClip> clips[] = {
        Synth::Pop({.pitch = nan, .wetness = -3, .seconds = 1e9f}),
        Synth::Knock({.pitch = -1, .hardness = 7, .seconds = -2}),
        Synth::Note(500, Synth::NoteTimbre::Mallet, nan),
        Synth::Sea({.seconds = 0, .intensity = nan}),
        Synth::GlassShatter({.pieces = 100000}),
    };
    for (const auto& clip : clips) {
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->FrameCount(), 0);
        EXPECT_LE(clip->Length(), 60.0f);
        EXPECT_GT(Peak(clip->Samples()), 0.5f) << clip->Name();
        EXPECT_LE(Peak(clip->Samples()), 0.99f) << clip->Name();
    }
}

TEST(SynthParamsTest, ANameReplacesTheSoundsOwn) {
    EXPECT_EQ(Synth::Pop()->Name(), "pop");
    EXPECT_EQ(Synth::Pop({.name = "Bubble"})->Name(), "Bubble");
    EXPECT_EQ(Synth::Sea({.name = "Waves"})->Name(), "Waves");
}

}  // namespace
}  // namespace tb
