// Things that spin, as loops: a toy whirring on its bearing and a desk fan. Every periodic part is
// tuned to a whole number of cycles of the loop, so the seam falls inside a turn like any other.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/LoopBed.h"
#include "platform/audio/synth/StateVariableFilter.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/Wavetable.h"

namespace tb::Synth {

using namespace tb::dsp;

std::shared_ptr<AudioClip> Whirr(const TextureParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float speed = Param(p.speed, 0, 1, 0.5f);
    const float seconds = Param(p.seconds, 0.5f, 20, 2);
    // A spinning toy: the bearing's fine rolling noise, swelling as each of its three arms passes,
    // over a soft tone at the arms' rate and its harmonics. A bigger toy turns slower.
    const float turns = WholeCycles((6 + 34 * speed) * pitch / (0.6f + 0.8f * size), seconds);
    const float pass = 3 * turns;
    const float offset = rng.Range(0.0f, 2 * kPi);
    StateVariableFilter bearing(4200 * pitch, 0.9f), air(900 * pitch, 0.7f);
    std::vector<float> s = MakeLoopBed(Frames(seconds), [&](float t) {
        const float arms = 0.5f + 0.5f * std::sin(2 * kPi * pass * t + offset);
        const float x = Noise(rng);
        return bearing.Process(x).band * (0.6f + 0.4f * arms) +
               (0.15f + 0.5f * speed) * air.Process(x).band * arms;
    });
    ScaleToRms(s, 0.08f);
    const Wavetable tone({1, 0.5f, 0.3f, 0.15f}, {0, rng.Range(0.0f, 2 * kPi), rng.Range(0.0f, 2 * kPi), 0});
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] += 0.05f * tone.At(pass * static_cast<double>(i) / kRate);
    }
    return FinishLoop(NameOr(p.name, "whirr"), std::move(s));
}

std::shared_ptr<AudioClip> FanHum(const TextureParams& p) {
    Rng rng(p.seed);
    const float pitch = Param(p.pitch, 0.1f, 4, 1);
    const float size = Param(p.size, 0, 1, 0.5f);
    const float speed = Param(p.speed, 0, 1, 0.5f);
    const float seconds = Param(p.seconds, 0.5f, 20, 2);
    // A desk fan: its motor humming at twice the mains, the blades beating the air (a tone at
    // their pass rate and a whoosh per blade) and the rush of air, all growing with the speed.
    const float mains = WholeCycles(100 * pitch, seconds);
    const float bladePass = 3 * WholeCycles(5 + 20 * speed, seconds);
    const float offset = rng.Range(0.0f, 2 * kPi);
    StateVariableFilter rush(500 + 2500 * speed, 0.6f);
    std::vector<float> s = MakeLoopBed(Frames(seconds), [&](float t) {
        const float beat = 0.5f + 0.5f * std::cos(2 * kPi * bladePass * t + offset);
        return rush.Process(Noise(rng)).low * (0.55f + 0.45f * beat);
    });
    ScaleToRms(s, 0.02f + 0.1f * speed);
    const Wavetable motor({1, 0.35f, 0.2f, 0.1f}, {0, rng.Range(0.0f, 2 * kPi), rng.Range(0.0f, 2 * kPi), 0});
    const float motorLevel = 0.03f * (0.6f + 0.4f * size);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double blade = kTwoPi * bladePass * t + offset;
        s[i] += motorLevel * motor.At(mains * t) +
                0.04f * speed * static_cast<float>(std::sin(blade) + 0.4 * std::sin(2 * blade));
    }
    return FinishLoop(NameOr(p.name, "fan"), std::move(s));
}

}  // namespace tb::Synth
