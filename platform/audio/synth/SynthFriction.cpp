// Friction: something hard scraped over a rough surface and a palm rubbing rubber or soap (loops),
// and a point scratching a slate or a sweet (a stroke or a loop).
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/LoopBed.h"
#include "platform/audio/synth/StateVariableFilter.h"
#include "platform/audio/synth/Synth.h"

namespace tb::Synth {

using namespace tb::dsp;

std::shared_ptr<AudioClip> Scrape(const TextureParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    const float speed = Param(p.speed, 0, 1, 0.5f);
    const float seconds = Param(p.seconds, 0.5f, 20, 2);
    // Stick-slip: the point catches and lets go hundreds of times a second, and every release
    // knocks the surface, which rings at a few resonances of its own (lower for a bigger piece).
    // Faster strokes catch more often and harder; a wet surface is duller.
    const float large = 0.6f + 0.8f * size;
    StateVariableFilter r1(1100 * pitch / large, 6), r2(2600 * pitch / large, 8),
        r3(4300 * pitch / large, 10);
    StateVariableFilter damp(9000 - 6000 * wet, 0.7f);
    Wander catchy(rng, 0.002f, 0.01f), stroke(rng, 0.2f, 0.6f);
    const float rate = 60 + 540 * speed;
    float phase = 0, sign = 1;
    std::vector<float> s = MakeLoopBed(Frames(seconds), [&](float) {
        phase += rate * (1 + 0.35f * catchy.Next()) / kRate;
        float x = 0;
        if (phase >= 1) {
            phase -= 1;
            sign = -sign;
            x = sign * rng.Range(0.3f, 1.0f);
        }
        x += 0.08f * (0.5f + speed) * Noise(rng);  // grit
        const float y =
            0.5f * r1.Process(x).band + 0.35f * r2.Process(x).band + 0.2f * r3.Process(x).band + 0.25f * x;
        return damp.Process(y).low * (0.8f + 0.2f * stroke.Next());
    });
    return FinishLoop(NameOr(p.name, "scrape"), std::move(s));
}

std::shared_ptr<AudioClip> Rub(const TextureParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float wet = Param(p.wetness, 0, 1, 0.3f);
    const float speed = Param(p.speed, 0, 1, 0.5f);
    const float seconds = Param(p.seconds, 0.5f, 20, 2);
    const int64_t length = Frames(seconds);
    // Strokes back and forth, a whole number of them in the loop, each a swell of soft friction
    // noise; skin catching at each turn squeals faintly unless the surface is wet.
    const int strokes = std::max(1, static_cast<int>(std::round(seconds * (1 + 3 * speed))));
    const float large = 0.6f + 0.8f * size;
    StateVariableFilter band(450 * pitch / large, 1.2f), low(200 * pitch / large, 0.7f);
    Wander grain(rng, 0.003f, 0.015f);
    std::vector<float> s = MakeLoopBed(length, [&](float t) {
        const float stroke = std::fabs(std::sin(kPi * static_cast<float>(strokes) * t / seconds));
        const float env = 0.12f + 0.88f * std::pow(stroke, 1.5f);
        const float x = Noise(rng);
        return (band.Process(x).band + 0.5f * low.Process(x).low) * env * (0.85f + 0.15f * grain.Next());
    });
    ScaleToRms(s, 0.1f);
    if (wet < 1) {
        std::vector<float> squeals(s.size());
        for (int k = 0; k < strokes; ++k) {
            const float f = rng.Range(700.0f, 1000.0f) * pitch;
            const float at = seconds * static_cast<float>(k) / static_cast<float>(strokes);
            const float len = rng.Range(0.04f, 0.08f);
            // Centred on the turn, the first one wrapped round from the loop's end.
            const int64_t start = (Frames(at + seconds) - Frames(0.5f * len)) % length;
            AddCurve(squeals, start, len, 0.12f * (1 - wet), [f](float u) { return f * (1 + 0.3f * u); });
        }
        Mix(s, squeals);
    }
    return FinishLoop(NameOr(p.name, "rub"), std::move(s));
}

std::shared_ptr<AudioClip> Scratch(const ScratchParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float grit = Param(p.grit, 0, 1, 0.5f);
    const float seconds = p.seconds > 0 ? Param(p.seconds, 0.1f, 20, 0.45f) : (p.loop ? 2.0f : 0.45f);
    // A point catches on the grains and lets go far more often than a scraped edge does, and
    // each release is a click the point itself rings with: high and thin for a needle, lower and
    // fuller for a stick of chalk. Under the clicks, the hiss of the grains passing.
    const float large = 0.5f + size;
    StateVariableFilter r1(2100 * pitch / large, 4), r2(3900 * pitch / large, 6), r3(6800 * pitch / large, 8);
    StateVariableFilter hiss(5200 * pitch / large, 0.8f), body(9500, 0.7f);
    Wander catchy(rng, 0.001f, 0.006f), press(rng, 0.03f, 0.12f);
    const float rate = 180 + 900 * grit;
    float phase = 0;
    auto grains = [&](float env) {
        phase += rate * (1 + 0.6f * catchy.Next()) / kRate;
        float x = 0;
        if (phase >= 1) {
            phase -= 1;
            // Some grains crack (a sugar crystal, a chalk crumb) rather than tick.
            x = (rng.Value() < 0.08f * (0.5f + grit) ? 2.2f : 1.0f) * rng.Range(-1.0f, 1.0f);
        }
        const float n = Noise(rng);
        const float rings =
            0.45f * r1.Process(x).band + 0.35f * r2.Process(x).band + 0.25f * r3.Process(x).band;
        const float y = rings + 0.35f * x + (0.10f + 0.12f * grit) * hiss.Process(n).band;
        return body.Process(y).low * env * (0.85f + 0.15f * press.Next());
    };
    if (p.loop) {
        const int strokes = std::max(1, static_cast<int>(std::round(seconds * 2.5f)));
        std::vector<float> s = MakeLoopBed(Frames(seconds), [&](float t) {
            const float stroke = std::fabs(std::sin(kPi * static_cast<float>(strokes) * t / seconds));
            return grains(0.3f + 0.7f * std::pow(stroke, 0.6f));
        });
        return FinishLoop(NameOr(p.name, "scratch.loop"), std::move(s));
    }
    const int64_t n = Frames(seconds);
    std::vector<float> s(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Bites at once, eases off as the stroke goes on, and lifts away at its end.
        const float bite = std::min(1.0f, t / 0.008f);
        const float lift = std::clamp((seconds - t) / (0.35f * seconds), 0.0f, 1.0f);
        s[static_cast<size_t>(i)] = grains(bite * (1 - 0.4f * t / seconds) * lift * lift);
    }
    return FinishOneShot(NameOr(p.name, "scratch"), std::move(s));
}

}  // namespace tb::Synth
