// What the job system costs beyond the work it runs: the whole process's CPU time per frame of
// the squishies under a held finger against the main thread's own, frames back to back and paced
// at 60 a second (where idle workers must sleep between frames), and the overhead of a small
// parallel loop and of a scheduled job.
#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/base/JobHandle.h"
#include "platform/base/Jobs.h"
#include "platform/engine/Engine.h"
#include "toys/Game_82/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Process and main-thread CPU per frame, and their ratio: 1 when no other thread burns time.
void ReportCpu(benchmark::State& state, double process, double main, int64_t frames) {
    if (frames <= 0) return;
    state.counters["process_cpu_ms"] = process * 1e3 / static_cast<double>(frames);
    state.counters["main_cpu_ms"] = main * 1e3 / static_cast<double>(frames);
    state.counters["process_over_main"] = main > 0 ? process / main : 0.0;
}

// The squishy scene; the first argument paces frames at 60 a second, the second caps the threads
// working at once (0: the game's default).
void BM_SquishyProcessCpuPerFrame(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    tb::Jobs::SetWorkerCount(static_cast<int>(state.range(1)));
    toykit::ToySceneHarness toy;
    toy.Load("Game_82", [](tb::Scene&) { Game_82::BuildSquishies({}); });
    toy.PressAt(toy.ScreenPointOf(*tb::FindObject("Cat")));
    for (int i = 0; i < 30; ++i) toy.Step();  // the dent settles into its steady cost
    const double process0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double main0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        toy.Step();
        if (paced) {
            next += std::chrono::microseconds(16'667);
            std::this_thread::sleep_until(next);
        }
    }
    ReportCpu(state, CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0,
              CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main0, state.iterations());
    tb::Jobs::SetWorkerCount(0);
}
BENCHMARK(BM_SquishyProcessCpuPerFrame)
    ->ArgNames({"paced", "workers"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_SquishyProcessCpuPerFrame)
    ->ArgNames({"paced", "workers"})
    ->Args({1, 0})
    ->Iterations(240)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A loop of 16 batches of trivial work: the cost of waking helpers and waiting for them.
void BM_ParallelForSmall(benchmark::State& state) {
    std::vector<float> values(16 * 256);
    for (auto _ : state) {
        tb::ParallelFor(0, static_cast<int>(values.size()), 256, [&](int from, int to) {
            for (int i = from; i < to; ++i) values[i] = values[i] * 0.5f + 1.0f;
        });
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_ParallelForSmall)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A job that does nothing, started and completed: the round trip to a worker.
void BM_ScheduleComplete(benchmark::State& state) {
    std::atomic<int> ran{0};
    for (auto _ : state) {
        tb::JobHandle handle = tb::Schedule([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
        handle.Complete();
    }
    benchmark::DoNotOptimize(ran.load());
}
BENCHMARK(BM_ScheduleComplete)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
