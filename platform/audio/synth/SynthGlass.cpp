// Glass: thin, stiff and barely damped, so it rings at high, inharmonic modes; a break is a run
// of tiny impulses, a shatter a scatter of small pieces each ringing on its own.
#include <algorithm>
#include <cmath>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

namespace {

struct Pane {
    float freqs[6];
    float amps[6];
    float decays[6];
};

Pane MakePane(Rng& rng, float base) {
    const float ratios[] = {1, 1.62f, 2.31f, 2.97f, 3.66f, 4.4f};
    Pane pane{};
    for (int k = 0; k < 6; ++k) {
        pane.freqs[k] = base * ratios[k] * rng.Range(0.96f, 1.04f);
        pane.amps[k] = rng.Range(0.4f, 1.0f) / (1 + 0.3f * k);
        pane.decays[k] = 0.22f / (1 + 0.6f * k);
    }
    return pane;
}

// One crack through a pane: a sharp tick that sets its modes ringing.
void AddCrack(std::vector<float>& s, int64_t at, const Pane& pane, float strength, float pitch, Rng& rng) {
    AddBurst(s, at,
             {.amp = 0.8f * strength,
              .attack = 0.00003f,
              .decay = 0.0004f,
              .highpass = 2500 * pitch,
              .lowpass = 16000},
             rng);
    for (int k = 0; k < 6; ++k) {
        AddTone(s, at,
                {.freq = pane.freqs[k] * rng.Range(0.99f, 1.01f),
                 .amp = strength * pane.amps[k] * rng.Range(0.3f, 1.0f),
                 .attack = 0.0001f,
                 .decay = pane.decays[k] * rng.Range(0.7f, 1.2f),
                 .phase = rng.Range(0.0f, 2 * kPi)});
    }
}

}  // namespace

std::shared_ptr<AudioClip> GlassCrack(const GlassParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.15f, 4, 0.6f) : 0.6f;
    std::vector<float> s(Frames(seconds));
    const Pane pane = MakePane(rng, 1900 * pitch);
    const int cracks = rng.Range(3, 7);
    float t = 0;
    for (int c = 0; c < cracks; ++c) {
        AddCrack(s, Frames(t), pane, c == 0 ? 1.0f : rng.Range(0.25f, 0.7f), pitch, rng);
        t += rng.Range(0.004f, 0.014f);
    }
    AddBurst(s, 0, {.amp = 0.08f, .attack = 0.002f, .decay = 0.05f, .highpass = 4000, .lowpass = 12000}, rng);
    return FinishOneShot(NameOr(p.name, "glass.crack"), std::move(s));
}

std::shared_ptr<AudioClip> GlassShatter(const GlassParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.4f, 6, 1.6f) : 1.6f;
    const int pieces = p.pieces > 0 ? std::min(p.pieces, 400) : 56;
    std::vector<float> s(Frames(seconds));

    // The blow: broadband noise, a low knock of the frame and the pane's own ring.
    AddBurst(s, 0, {.amp = 1.0f, .attack = 0.0002f, .decay = 0.03f, .highpass = 700, .lowpass = 14000}, rng);
    AddTone(s, 0,
            {.freq = 140 * pitch,
             .endFreq = 90 * pitch,
             .glide = 0.02f,
             .amp = 0.45f,
             .attack = 0.001f,
             .decay = 0.06f});
    AddCrack(s, 0, MakePane(rng, 1500 * pitch), 0.6f, pitch, rng);

    // Pieces land soon after the blow, thinning out, and each small piece rings high and short.
    // Landing times follow an exponential cut off before the clip ends (drawn inside the cut, so
    // none pile up at the limit).
    const float latest = std::max(0.05f, seconds - 0.25f);
    const float reach = 1 - std::exp(-latest / 0.28f);
    for (int i = 0; i < pieces; ++i) {
        const float u = rng.Value() * reach;
        const float t = 0.01f - 0.28f * std::log(1 - u);
        const float strength = rng.Range(0.2f, 0.8f) * std::exp(-t / 0.7f);
        const int64_t at = Frames(t);
        AddBurst(s, at,
                 {.amp = 0.4f * strength,
                  .attack = 0.00003f,
                  .decay = 0.0003f,
                  .highpass = 3000,
                  .lowpass = 16000},
                 rng);
        const int partials = rng.Range(2, 4);
        for (int k = 0; k < partials; ++k) {
            AddTone(s, at,
                    {.freq = rng.Range(2500.0f, 10500.0f) * pitch,
                     .amp = strength * rng.Range(0.5f, 1.0f),
                     .attack = 0.0001f,
                     .decay = rng.Range(0.015f, 0.08f),
                     .phase = rng.Range(0.0f, 2 * kPi)});
        }
    }
    // The fine dust of the break, a hiss that settles.
    AddBurst(s, 0, {.amp = 0.12f, .attack = 0.005f, .decay = 0.25f, .highpass = 3500, .lowpass = 11000}, rng);
    return FinishOneShot(NameOr(p.name, "glass.shatter"), std::move(s));
}

}  // namespace tb::Synth
