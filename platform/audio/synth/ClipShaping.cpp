/*
 * Turns raw synthesised sample buffers into finished mono clips at kRate. The small helpers edit a
 * buffer in place, while FoldLoop takes one by value and returns the seamless loop. The finishing
 * functions chain them in a fixed order: edges first where there are fades, then the DC offset,
 * then loudness. Gain comes last because it is worked out from the peak and loudness of the
 * samples as they will be stored.
 */
#include "platform/audio/synth/ClipShaping.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/Loudness.h"
#include "platform/audio/synth/Synth.h"

namespace tb::dsp {

// Raised-cosine ramp: the first sample is multiplied by 0, and full gain would fall on the sample
// just after the ramp.
void FadeIn(std::vector<float>& s, int64_t frames) {
    frames = std::min<int64_t>(frames, static_cast<int64_t>(s.size()));
    for (int64_t i = 0; i < frames; ++i) {
        s[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(frames));
    }
}

void FadeOut(std::vector<float>& s, int64_t frames) {
    const auto n = static_cast<int64_t>(s.size());
    frames = std::min(frames, n);
    for (int64_t i = 0; i < frames; ++i) {
        // Dividing by frames - 1 puts the last sample exactly at gain 0. The max avoids 0 / 0 for
        // a one-frame fade, which leaves its sample unchanged.
        const float x = static_cast<float>(i) / static_cast<float>(std::max<int64_t>(frames - 1, 1));
        s[n - frames + i] *= 0.5f + 0.5f * std::cos(kPi * x);
    }
}

void RemoveDcWindowed(std::vector<float>& s) {
    const auto n = static_cast<int64_t>(s.size());
    // With one sample the window would divide by zero, and with two it is zero at both, so nothing
    // could be corrected.
    if (n < 3) return;
    double sum = 0;
    for (float v : s) sum += v;
    // The Hann window sums to (n - 1) / 2, so this correction removes exactly n * mean.
    const double scale = sum / ((static_cast<double>(n) - 1) / 2);
    for (int64_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(n - 1));
        s[i] -= static_cast<float>(scale * w);
    }
}

void RemoveMean(std::vector<float>& s) {
    if (s.empty()) return;
    double sum = 0;
    for (float v : s) sum += v;
    const auto mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& v : s) v -= mean;
}

float TargetLoudness(Synth::SoundKind kind) {
    switch (kind) {
        case Synth::SoundKind::OneShot:
        case Synth::SoundKind::Loop:
            return -20.0f;
        case Synth::SoundKind::Ambience:
            return -24.0f;
    }
    return -20.0f;
}

void NormalizeLoudness(std::vector<float>& s, Synth::SoundKind kind) {
    float max = 0;
    for (float v : s) max = std::max(max, std::fabs(v));
    if (max < 1e-9f) return;
    const float loudness = kind == Synth::SoundKind::OneShot ? OneShotLoudness(s) : LoopLoudness(s);
    const float toTarget = std::pow(10.0f, (TargetLoudness(kind) - loudness) / 20.0f);
    // The smaller gain wins. A one-shot at -26 with a peak of 0.5 wants about 2.0 to reach -20,
    // but the ceiling allows only 0.885 / 0.5 = 1.77.
    const float g = std::min(toTarget, kPeakCeiling / max);
    for (float& v : s) v *= g;
}

void ScaleToRms(std::vector<float>& s, float rms) {
    if (s.empty()) return;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    const double current = std::sqrt(sum / static_cast<double>(s.size()));
    // Near silence has no useful level to scale from, and the division would blow it up.
    if (current < 1e-12) return;
    const auto g = static_cast<float>(rms / current);
    for (float& v : s) v *= g;
}

void HighPass(std::vector<float>& s, float hz) {
    const float r = std::exp(-2.0f * kPi * hz / kRate);
    float x1 = 0, y1 = 0;
    for (float& v : s) {
        const float y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

// Needs a non-empty `raw`, since the clamp's upper bound is its size.
std::vector<float> FoldLoop(std::vector<float> raw, int64_t length) {
    const auto total = static_cast<int64_t>(raw.size());
    length = std::clamp<int64_t>(length, 1, total);
    const int64_t fold = std::min(total - length, length);
    for (int64_t i = 0; i < fold; ++i) {
        // At i = 0 the head is replaced by raw[length], the sample that followed the loop's last
        // frame. Halfway through, both weigh 0.707.
        const float x = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(fold);
        raw[i] = raw[i] * std::sin(x) + raw[length + i] * std::cos(x);
    }
    raw.resize(static_cast<size_t>(length));
    return raw;
}

std::shared_ptr<AudioClip> FinishOneShot(std::string name, std::vector<float> s) {
    FadeIn(s, 16);
    // By the end a one-shot has died away; a long gentle fade removes whatever tail is left.
    FadeOut(s, std::min(static_cast<int64_t>(s.size()) / 4, Frames(0.03f)));
    // Runs after the fades, so it also removes any offset they introduce.
    RemoveDcWindowed(s);
    NormalizeLoudness(s, Synth::SoundKind::OneShot);
    return AudioClip::Create(std::move(name), std::move(s), 1, kRate);
}

std::shared_ptr<AudioClip> FinishLoop(std::string name, std::vector<float> s, Synth::SoundKind kind) {
    RemoveMean(s);
    NormalizeLoudness(s, kind);
    return AudioClip::Create(std::move(name), std::move(s), 1, kRate);
}

}  // namespace tb::dsp

namespace tb::Synth {

// Applies no fades, so the caller's edges stay as given apart from the DC correction and gain.
std::shared_ptr<AudioClip> Level(std::string name, std::vector<float> samples, SoundKind kind) {
    if (kind == SoundKind::OneShot) {
        dsp::RemoveDcWindowed(samples);
    } else {
        dsp::RemoveMean(samples);
    }
    dsp::NormalizeLoudness(samples, kind);
    return AudioClip::Create(std::move(name), std::move(samples), 1, dsp::kRate);
}

}  // namespace tb::Synth
