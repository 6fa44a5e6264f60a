#include "platform/base/Jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>

#include "platform/base/JobHandleState.h"
#include "platform/base/Log.h"
#include "platform/base/WorkerPool.h"

namespace tb {

namespace {

std::atomic<bool> serialMode{false};
std::atomic<int> workerCount{0};

// A job or batch that throws is reported and dropped; the caller never sees the exception.
template <class Fn>
void RunGuarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogError(what, " threw: ", e.what());
    } catch (...) {
        LogError(what, " threw an unknown exception");
    }
}

// Waits until `value` reaches `target` (counters) or equals it (phases). What is waited for is
// already running on another thread, so the wait spins a little first: parking costs a wake-up,
// which on a loaded machine can take longer than the batch being waited for.
template <class T, class Reached>
void SpinThenWait(const std::atomic<T>& value, Reached reached) {
    using Clock = std::chrono::steady_clock;
    T seen = value.load(std::memory_order_acquire);
    if (reached(seen)) return;
    const auto deadline = Clock::now() + std::chrono::microseconds(50);
    for (int spins = 0; !reached(seen); ++spins) {
        if ((spins & 63) == 63 && Clock::now() > deadline) break;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
        seen = value.load(std::memory_order_acquire);
    }
    while (!reached(seen)) {
        value.wait(seen, std::memory_order_acquire);
        seen = value.load(std::memory_order_acquire);
    }
}

// One parallel loop. The caller and the helpers it queued claim batches from one counter until
// none are left; a helper that arrives after the loop has finished finds nothing to claim and
// never touches the body, which lives on the caller's stack.
class ParallelLoop final : public PoolTask {
public:
    ParallelLoop(const std::function<void(int, int)>& body, long long begin, long long end, long long step,
                 long long batches)
        : body_(body), begin_(begin), end_(end), step_(step), batches_(batches) {}

    void Run() override {
        while (RunOne()) {
        }
    }

    // Claims and runs one batch; false when none was left.
    bool RunOne() {
        const long long index = next_.fetch_add(1, std::memory_order_relaxed);
        if (index >= batches_) return false;
        const long long from = begin_ + index * step_;
        const long long to = std::min(from + step_, end_);
        RunGuarded("parallel batch", [&] { body_(static_cast<int>(from), static_cast<int>(to)); });
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == batches_) done_.notify_all();
        return true;
    }

    bool Finished() const { return next_.load(std::memory_order_relaxed) >= batches_; }

    void Wait() {
        SpinThenWait(done_, [this](long long done) { return done >= batches_; });
    }

private:
    const std::function<void(int, int)>& body_;
    const long long begin_, end_, step_, batches_;
    std::atomic<long long> next_{0};
    std::atomic<long long> done_{0};
};

// Work a helper must find to be worth its wake-up, which on a busy machine takes tens of
// microseconds before it runs a batch.
constexpr double kMicrosPerHelper = 40.0;

// Threads that may work on one loop at once, the caller included.
int Participants() {
    const int cap = workerCount.load(std::memory_order_relaxed);
    return cap > 0 ? cap : WorkerPool::DefaultThreadCount() + 1;
}

}  // namespace

void ScheduledJob::Run() {
    int expected = kQueued;
    if (!phase_.compare_exchange_strong(expected, kRunning, std::memory_order_acquire)) return;
    {
        // Captures go with the run, on the thread that ran it, before anyone is told it is done.
        std::function<void()> job = std::move(job_);
        RunGuarded("job", job);
    }
    phase_.store(kDone, std::memory_order_release);
    phase_.notify_all();
}

void ScheduledJob::Complete() {
    Run();
    SpinThenWait(phase_, [](int phase) { return phase == kDone; });
}

void Jobs::SetSerial(bool serial) {
    // Relaxed is enough, as the flag publishes no other data.
    serialMode.store(serial, std::memory_order_relaxed);
}

bool Jobs::IsSerial() {
    return serialMode.load(std::memory_order_relaxed);
}

void Jobs::SetWorkerCount(int count) {
    count = std::max(count, 0);
    workerCount.store(count, std::memory_order_relaxed);
    if (count > 1) WorkerPool::Instance().EnsureThreads(count - 1);
}

int Jobs::WorkerCount() {
    return workerCount.load(std::memory_order_relaxed);
}

void ParallelFor(int begin, int end, int batchSize, const std::function<void(int from, int to)>& body) {
    if (end <= begin || !body) return;
    const long long step = std::max(batchSize, 1);
    const long long count = static_cast<long long>(end) - begin;
    const long long batches = (count + step - 1) / step;
    const int maxHelpers = static_cast<int>(std::min<long long>(batches - 1, Participants() - 1));
    auto loop = std::make_shared<ParallelLoop>(body, begin, end, step, batches);
    if (maxHelpers <= 0 || Jobs::IsSerial()) {
        loop->Run();
        return;
    }
    // One helper at once, so batches always overlap; the first batch then tells what the rest
    // will cost, and more helpers are woken only for the share of it that outlasts their wake-up:
    // a small loop never pays for threads that would arrive after it has finished.
    WorkerPool& pool = WorkerPool::Instance();
    pool.Post(loop);
    const auto start = std::chrono::steady_clock::now();
    loop->RunOne();
    const double firstMicros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const double restMicros = firstMicros * static_cast<double>(batches - 1);
    const int more = static_cast<int>(std::min<double>(maxHelpers, restMicros / kMicrosPerHelper)) - 1;
    if (more > 0 && !loop->Finished()) pool.Post(loop, more);
    loop->Run();
    loop->Wait();
}

JobHandle Schedule(std::function<void()> job) {
    if (!job) return JobHandle();
    if (Jobs::IsSerial()) {
        RunGuarded("job", job);
        return JobHandle();
    }
    auto state = std::make_unique<JobHandle::State>();
    state->job = std::make_shared<ScheduledJob>(std::move(job));
    WorkerPool::Instance().Post(state->job);
    return JobHandle(std::move(state));
}

}  // namespace tb
