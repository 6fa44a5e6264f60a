/*
 * Splits loops into numbered batches and starts single jobs, on TBB's workers or, in serial mode,
 * on the calling thread. Both ways run the same guarded calls, so exceptions from a body or job
 * end in the log. The serial switch is read at the start of each call, while the worker limit is
 * kept under a mutex.
 */
#include "platform/base/Jobs.h"

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

#include "platform/base/JobHandleState.h"
#include "platform/base/Log.h"

namespace tb {

namespace {

std::atomic<bool> serialMode{false};
std::mutex controlMutex;
std::unique_ptr<tbb::global_control> workerLimit;
int workerCount = 0;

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

}  // namespace

void Jobs::SetSerial(bool serial) {
    // Relaxed is enough, as the flag publishes no other data.
    serialMode.store(serial, std::memory_order_relaxed);
}

bool Jobs::IsSerial() {
    return serialMode.load(std::memory_order_relaxed);
}

void Jobs::SetWorkerCount(int count) {
    count = std::max(count, 0);
    std::lock_guard lock(controlMutex);
    // TBB's limit lasts as long as this object, so with count 0 dropping it brings the default
    // back.
    workerLimit.reset();
    if (count > 0) {
        workerLimit = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism,
                                                            static_cast<std::size_t>(count));
    }
    workerCount = count;
}

int Jobs::WorkerCount() {
    std::lock_guard lock(controlMutex);
    return workerCount;
}

void ParallelFor(int begin, int end, int batchSize, const std::function<void(int from, int to)>& body) {
    if (end <= begin || !body) return;
    // 64-bit sums, because end - begin may exceed int: from -2000000000 to 2000000000 is
    // 4000000000.
    const long long step = std::max(batchSize, 1);
    const long long count = static_cast<long long>(end) - begin;
    // Rounds up: 0 to 10 by 4 gives (10 + 3) / 4 = 3 batches, and the last, index 2, runs from 8
    // to min(12, 10) = 10.
    const long long batches = (count + step - 1) / step;
    auto runBatch = [&](long long index) {
        const long long from = begin + index * step;
        const long long to = std::min<long long>(from + step, end);
        // Guarded per batch, since an exception that reached TBB would cancel the batches not yet
        // started.
        RunGuarded("parallel batch", [&] { body(static_cast<int>(from), static_cast<int>(to)); });
    };
    if (batches == 1 || Jobs::IsSerial()) {
        for (long long index = 0; index < batches; ++index) runBatch(index);
        return;
    }
    RunGuarded("parallel loop", [&] {
        tbb::parallel_for(tbb::blocked_range<long long>(0, batches, 1),
                          [&](const tbb::blocked_range<long long>& range) {
                              for (long long index = range.begin(); index < range.end(); ++index)
                                  runBatch(index);
                          });
    });
}

JobHandle Schedule(std::function<void()> job) {
    if (!job) return JobHandle();
    if (Jobs::IsSerial()) {
        RunGuarded("job", job);
        return JobHandle();
    }
    auto state = std::make_unique<JobHandle::State>();
    // Points at the heap object, which stays put when the handle is moved; the handle waits before
    // freeing it.
    JobHandle::State* raw = state.get();
    RunGuarded("job start", [&] {
        raw->group.run([raw, job = std::move(job)] {
            RunGuarded("job", job);
            // Comes after the guarded call, so a job that threw counts as done too.
            raw->done.store(true, std::memory_order_release);
        });
    });
    return JobHandle(std::move(state));
}

}  // namespace tb
