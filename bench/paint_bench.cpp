// Painting at a hit point: what one stamp costs a toy that paints a 1024² texture every frame.
#include <benchmark/benchmark.h>

#include "platform/render/PaintableTexture.h"

namespace {

void BM_Stamp1024(benchmark::State& state) {
    tb::PaintableTexture paint(1024, 1024, tb::Color::white());
    tb::Brush brush;
    brush.radius = static_cast<float>(state.range(0));
    brush.hardness = 0.5f;
    brush.opacity = 0.3f;
    float x = 0.2f;
    for (auto _ : state) {
        // Moving on, and alternating colours, so every stamp really changes its pixels.
        x = x > 0.8f ? 0.2f : x + 0.01f;
        brush.color = brush.color == tb::Color::black() ? tb::Color::red() : tb::Color::black();
        benchmark::DoNotOptimize(paint.Stamp({x, 0.5f}, brush));
    }
}
BENCHMARK(BM_Stamp1024)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

// A drag across a quarter of the texture in one frame: stamps every quarter radius.
void BM_Stroke1024(benchmark::State& state) {
    tb::PaintableTexture paint(1024, 1024, tb::Color::white());
    tb::Brush brush;
    brush.radius = 24;
    brush.opacity = 0.3f;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        brush.color = flip ? tb::Color::black() : tb::Color::blue();
        benchmark::DoNotOptimize(paint.Stroke({0.3f, 0.4f}, {0.55f, 0.6f}, brush));
    }
}
BENCHMARK(BM_Stroke1024)->Unit(benchmark::kMicrosecond);

}  // namespace
