// Stored preferences: what a write costs the frame that makes it (one committed transaction on a
// real file), what opening costs at boot, and what a read costs once the values are cached.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;

// On the same disk as the build, not in a RAM-backed temp folder, so commits pay real I/O.
class BenchDir {
public:
    BenchDir() {
        path_ = fs::current_path() / ("prefs-bench-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~BenchDir() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    fs::path File() const { return path_ / "prefs.sqlite3"; }

private:
    fs::path path_;
};

std::unique_ptr<tb::SqlitePrefsStore> OpenStore(const BenchDir& dir, benchmark::State& state) {
    auto result = tb::SqlitePrefsStore::Open(dir.File());
    if (!result.store) state.SkipWithError(("cannot open the store: " + result.reason).c_str());
    return std::move(result.store);
}

// Each call is timed on its own as well, so the report carries the median and the tail of single
// writes next to the mean that the library reports.
void ReportLatencies(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = micros.back();
    // The frame budget's view: how many writes took over a millisecond.
    state.counters["over_1ms"] =
        static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 1000.0));
}

template <class Fn>
void TimedLoop(benchmark::State& state, Fn&& write) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(i++);
        const auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    ReportLatencies(state, micros);
}

void BM_PrefsSetIntCommitted(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenStore(dir, state);
    if (!store) return;
    TimedLoop(state, [&](int i) { store->SetInt("PlayNumber", i); });
}
BENCHMARK(BM_PrefsSetIntCommitted)->Unit(benchmark::kMicrosecond);

// The save record: about a kilobyte of JSON written under one key at every settings change.
void BM_PrefsSetStringRecordCommitted(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenStore(dir, state);
    if (!store) return;
    std::string record(1024, 'x');
    TimedLoop(state, [&](int i) {
        record[i % record.size()] = static_cast<char>('a' + i % 26);
        store->SetString("DataPlayer", record);
    });
}
BENCHMARK(BM_PrefsSetStringRecordCommitted)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetStringCached(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenStore(dir, state);
    if (!store) return;
    store->SetString("DataPlayer", std::string(1024, 'x'));
    for (int i = 0; i < 100; ++i) store->SetString("lock_" + std::to_string(i), "lock_" + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("DataPlayer"));
}
BENCHMARK(BM_PrefsGetStringCached);

void BM_PrefsGetIntCached(benchmark::State& state) {
    BenchDir dir;
    auto store = OpenStore(dir, state);
    if (!store) return;
    store->SetInt("PlayNumber", 12);
    for (int i = 0; i < 100; ++i) store->SetString("lock_" + std::to_string(i), "lock_" + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("PlayNumber"));
}
BENCHMARK(BM_PrefsGetIntCached);

// Boot: open, check and load a file holding the save record and a hundred unlocks.
void BM_PrefsOpenExisting(benchmark::State& state) {
    BenchDir dir;
    {
        auto store = OpenStore(dir, state);
        if (!store) return;
        store->SetString("DataPlayer", std::string(1024, 'x'));
        for (int i = 0; i < 100; ++i)
            store->SetString("lock_" + std::to_string(i), "lock_" + std::to_string(i));
    }
    for (auto _ : state) {
        auto store = tb::SqlitePrefsStore::Open(dir.File()).store;
        benchmark::DoNotOptimize(store.get());
    }
}
BENCHMARK(BM_PrefsOpenExisting)->Unit(benchmark::kMicrosecond);

}  // namespace
