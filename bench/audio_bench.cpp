// The audio callback's cost and how long making the game's sounds takes when a scene is built.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/SynthCatalog.h"

namespace {

// One device buffer (512 frames, 10.7 ms of sound) with 32 voices playing at assorted pitches:
// the work the audio thread does per callback.
void BM_Mix32Voices512Frames(benchmark::State& state) {
    tb::Mixer mixer;
    const auto loop = tb::Synth::Rain({.seconds = 2});
    const auto pop = tb::Synth::Pop();
    for (int i = 0; i < 32; ++i) {
        mixer.Start(i % 2 ? loop : pop,
                    {.gain = 0.1f, .pitch = 0.75f + 0.05f * static_cast<float>(i), .loop = true});
    }
    std::vector<float> out(2 * 512);
    mixer.Render(out.data(), 512);
    for (auto _ : state) {
        mixer.Render(out.data(), 512);
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of sound mixed per second of CPU: how many times faster than the device needs it.
    state.counters["realtime_x"] =
        benchmark::Counter(512.0 / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Mix32Voices512Frames)->Unit(benchmark::kMicrosecond);

void BM_GeneratePop(benchmark::State& state) {
    uint32_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tb::Synth::Pop({.seed = seed++}));
}
BENCHMARK(BM_GeneratePop)->Unit(benchmark::kMicrosecond);

void BM_GenerateSeaLoop10s(benchmark::State& state) {
    uint32_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(tb::Synth::Sea({.seed = seed++, .seconds = 10}));
}
BENCHMARK(BM_GenerateSeaLoop10s)->Unit(benchmark::kMillisecond);

// Every sound at its default length (8 s for the nature and room loops).
void BM_GenerateEachSound(benchmark::State& state) {
    const auto& entry = tb::Synth::Catalog()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(entry.name));
    uint32_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(entry.make(seed++));
}
BENCHMARK(BM_GenerateEachSound)
    ->DenseRange(0, static_cast<int>(tb::Synth::Catalog().size()) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
