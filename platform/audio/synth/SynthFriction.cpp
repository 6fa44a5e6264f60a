// Friction, as loops: something hard scraped over a rough surface, and a palm rubbing rubber or
// soap.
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

}  // namespace tb::Synth
