#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/synth/SynthParams.h"

namespace tb {
class AudioClip;
}

namespace tb::dsp {

// No synthesised clip peaks above -1 dBFS, whatever its loudness asks for.
constexpr float kPeakCeiling = 0.885f;

// Loudness targets by kind, in the units of Loudness.h. One-shots are read at their loudest 125 ms,
// loops over their length. A pop lands at about -3 dBFS peak, where every sound used to be.
float TargetLoudness(Synth::SoundKind kind);

void FadeIn(std::vector<float>& s, int64_t frames);
void FadeOut(std::vector<float>& s, int64_t frames);
// Removes the mean with a Hann-shaped correction, which is zero at both ends, so a one-shot keeps
// starting and ending at silence.
void RemoveDcWindowed(std::vector<float>& s);
void RemoveMean(std::vector<float>& s);
// Scales to the kind's loudness target, or less where that would peak above the ceiling.
void NormalizeLoudness(std::vector<float>& s, Synth::SoundKind kind);
// Sets a layer's loudness before layers are summed, so their balance does not hang on filter gains.
void ScaleToRms(std::vector<float>& s, float rms);
// A first-order high pass, for noise beds that drift.
void HighPass(std::vector<float>& s, float hz);

// `raw` holds a loop's `length` frames plus a run-on past the end; the run-on is crossfaded (equal
// power) over the head, so the last frame flows into the first exactly as it flowed into the
// run-on. Returns `length` frames.
std::vector<float> FoldLoop(std::vector<float> raw, int64_t length);

// Fades the edges, removes DC and normalises a one-shot; a loop only loses its mean and is
// normalised, since any fade would put a dip at its seam.
std::shared_ptr<AudioClip> FinishOneShot(std::string name, std::vector<float> s);
inline std::string NameOr(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}
std::shared_ptr<AudioClip> FinishLoop(std::string name, std::vector<float> s,
                                      Synth::SoundKind kind = Synth::SoundKind::Loop);

}  // namespace tb::dsp
