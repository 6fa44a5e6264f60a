#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/audio/synth/ClipShaping.h"
#include "platform/audio/synth/Dsp.h"

namespace tb::dsp {

// A continuous noise texture for a loop of `length` frames. `sample(t)` is called once per frame,
// in order, for t (seconds) from a little before 0, so the filters settle, to a little past the
// end; the run-on is then folded over the head (FoldLoop). Modulations that are periodic in the
// loop's length line up at the seam by themselves; random ones are blended there.
template <class SampleFn>
std::vector<float> MakeLoopBed(int64_t length, SampleFn&& sample) {
    const int64_t preRoll = Frames(0.1f);
    const int64_t runOn = std::min(Frames(0.5f), length / 3);
    std::vector<float> raw(static_cast<size_t>(preRoll + length + runOn));
    for (int64_t i = 0; i < static_cast<int64_t>(raw.size()); ++i) {
        raw[i] = sample(static_cast<float>(i - preRoll) / kRate);
    }
    HighPass(raw, 20);
    raw.erase(raw.begin(), raw.begin() + preRoll);
    return FoldLoop(std::move(raw), length);
}

// Adds an event layer (already wrapped around the loop) to a bed of the same length.
inline void Mix(std::vector<float>& into, const std::vector<float>& layer) {
    for (size_t i = 0; i < into.size() && i < layer.size(); ++i) into[i] += layer[i];
}

}  // namespace tb::dsp
