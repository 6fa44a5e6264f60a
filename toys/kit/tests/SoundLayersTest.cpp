/*
 * Builds clips with SoundLayers and measures their samples to check when sounds start, how loud
 * they are and how long the clip lasts. Loudness is compared between short windows, so the tests
 * do not depend on exact waveforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Synth.h"
#include "toys/kit/sound/SoundLayers.h"

namespace toykit {
namespace {

// The loudest sample within `width` seconds from `at`.
float PeakAt(const tb::AudioClip& clip, float at, float width = 0.02f) {
    const auto& s = clip.Samples();
    const auto from = static_cast<size_t>(at * 48000.0f);
    // The end is held to the clip's length; a window that starts past it runs no loop and reads as
    // silence, 0.
    const auto to = std::min(s.size(), static_cast<size_t>((at + width) * 48000.0f));
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST(SoundLayers, AnArpeggioStrikesEachNoteAtItsGapAndIsLevelledUnderTheCeiling) {
    const std::array<int, 4> notes = {60, 64, 67, 72};
    const auto clip = SoundLayers::Arpeggio("tune", notes, tb::Synth::NoteTimbre::Mallet, 0.15f, 0.6f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "tune");
    // The fourth note starts at 3 x 0.15 = 0.45 s and has 0.6 x 1.4 = 0.84 s to ring, about 1.29 s
    // in all.
    EXPECT_NEAR(clip->Length(), 0.45f + 0.6f * 1.4f, 0.01f);
    float peak = 0.0f;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 0.9f);
    // Each strike is louder than the moment just before it.
    for (int i = 1; i < 4; ++i) {
        const float at = 0.15f * static_cast<float>(i);
        // The earlier window ends 5 ms before the strike, so none of the new note leaks into it.
        EXPECT_GT(PeakAt(*clip, at, 0.03f), 1.2f * PeakAt(*clip, at - 0.025f, 0.02f)) << "note " << i;
    }
}

TEST(SoundLayers, AMixPlacesLayersAtTheirOffsetsAndSkipsMissingClips) {
    const auto click = tb::Synth::HardClick({.seed = 3});
    const std::array<SoundLayers::Layer, 3> layers = {{{click, 0.0f}, {nullptr, 0.1f}, {click, 0.3f, 0.5f}}};
    const auto mix = SoundLayers::Mix("two clicks", layers);
    // The last layer decides the length: its offset plus the whole click.
    EXPECT_NEAR(mix->Length(), 0.3f + click->Length(), 0.001f);
    EXPECT_GT(PeakAt(*mix, 0.3f), 0.05f);
    EXPECT_LT(PeakAt(*mix, 0.15f), 0.01f) << "nothing between the two";
    EXPECT_GT(PeakAt(*mix, 0.0f), PeakAt(*mix, 0.3f)) << "the second at half the gain";
    EXPECT_TRUE(SoundLayers::Mix("nothing", {})) << "no layers: a clip of silence, not none";
}

}  // namespace
}  // namespace toykit
