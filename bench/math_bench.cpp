// Hot paths of the math module: the calls that run per vertex, per particle or per object each frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/math/Math.h"

namespace {

// Points are computed from the index alone, so every run works on the same data. x and y stay
// within -1 to 1 while z climbs by 0.01 a point: index 0 gives (0, 1, 0), and index 1023 has z
// near 10.23.
std::vector<tb::Vector3> MakePoints(size_t count) {
    std::vector<tb::Vector3> points(count);
    for (size_t i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        points[i] = {tb::Mathf::Sin(f), tb::Mathf::Cos(f * 0.7f), f * 0.01f};
    }
    return points;
}

void BM_QuaternionRotateVector(benchmark::State& state) {
    const auto points = MakePoints(1024);
    const tb::Quaternion q = tb::Quaternion::Euler(30, 45, 60);
    for (auto _ : state) {
        tb::Vector3 sum;
        // Adding up the results makes every rotated point count towards the one value kept below,
        // so the compiler cannot drop any of the rotations.
        for (const tb::Vector3& p : points) sum += q * p;
        benchmark::DoNotOptimize(sum);
    }
    // One iteration covers all 1024 points, so the reported rate is points per second, not passes.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_MatrixMultiplyPoint(benchmark::State& state) {
    const auto points = MakePoints(1024);
    const tb::Matrix4x4 m = tb::Matrix4x4::TRS({1, 2, 3}, tb::Quaternion::Euler(10, 20, 30), {2, 2, 2});
    for (auto _ : state) {
        tb::Vector3 sum;
        for (const tb::Vector3& p : points) sum += m.MultiplyPoint3x4(p);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_MatrixMultiplyPoint);

void BM_MatrixMultiply(benchmark::State& state) {
    tb::Matrix4x4 a = tb::Matrix4x4::TRS({1, 2, 3}, tb::Quaternion::Euler(10, 20, 30), {2, 2, 2});
    const tb::Matrix4x4 b = tb::Matrix4x4::Perspective(60, 1.5f, 0.1f, 100);
    for (auto _ : state) {
        // The product is fed back into a, so each multiply has to wait for the one before it.
        benchmark::DoNotOptimize(a = b * a);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MatrixMultiply);

void BM_MatrixInverse(benchmark::State& state) {
    // The scale factors multiply to a determinant of 24, so the matrix can be inverted.
    const tb::Matrix4x4 m = tb::Matrix4x4::TRS({1, 2, 3}, tb::Quaternion::Euler(10, 20, 30), {2, 3, 4});
    for (auto _ : state) benchmark::DoNotOptimize(m.Inverse());
}
BENCHMARK(BM_MatrixInverse);

void BM_QuaternionEulerRoundTrip(benchmark::State& state) {
    float angle = 0;
    for (auto _ : state) {
        angle += 1.0f;
        benchmark::DoNotOptimize(tb::Quaternion::Euler(angle, angle * 0.5f, 10).EulerAngles());
    }
}
BENCHMARK(BM_QuaternionEulerRoundTrip);

void BM_QuaternionSlerp(benchmark::State& state) {
    const tb::Quaternion a = tb::Quaternion::Euler(0, 10, 0), b = tb::Quaternion::Euler(40, 100, 20);
    float t = 0;
    for (auto _ : state) {
        // The test comes before the step, so one value just above 1 reaches Slerp before t returns
        // to 0; a sweep takes about 1,000 iterations.
        t = t > 1 ? 0 : t + 0.001f;
        benchmark::DoNotOptimize(tb::Quaternion::Slerp(a, b, t));
    }
}
BENCHMARK(BM_QuaternionSlerp);

void BM_PerlinNoise(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) {
        // A fractional step moves the sample to different places inside the noise cells, with y
        // advancing by 0.185.
        x += 0.37f;
        benchmark::DoNotOptimize(tb::Mathf::PerlinNoise(x, x * 0.5f));
    }
}
BENCHMARK(BM_PerlinNoise);

}  // namespace
