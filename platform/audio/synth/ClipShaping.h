#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tb {
class AudioClip;
}

namespace tb::dsp {

// Every synthesised clip peaks here: -3 dBFS leaves room for a few to overlap before the limiter.
constexpr float kPeak = 0.7079f;

void FadeIn(std::vector<float>& s, int64_t frames);
void FadeOut(std::vector<float>& s, int64_t frames);
// Removes the mean with a Hann-shaped correction, which is zero at both ends, so a one-shot keeps
// starting and ending at silence.
void RemoveDcWindowed(std::vector<float>& s);
void RemoveMean(std::vector<float>& s);
void NormalizePeak(std::vector<float>& s, float peak = kPeak);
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
std::shared_ptr<AudioClip> FinishLoop(std::string name, std::vector<float> s);

}  // namespace tb::dsp
