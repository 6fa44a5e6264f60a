#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/base/JobHandle.h"
#include "platform/base/WorkerPool.h"

namespace tb {

// A scheduled job, queued on the worker pool and held by its handle. Whoever claims it first runs
// it: a worker, or the thread that completes the handle before any worker got there, so waiting
// on a job never depends on a free worker (a job may wait on another from inside the pool).
class ScheduledJob final : public PoolTask {
public:
    explicit ScheduledJob(std::function<void()> job) : job_(std::move(job)) {}

    // Runs the job unless someone else has claimed it.
    void Run() override;
    // Runs the job here if nobody has started it, else waits until it has finished.
    void Complete();
    bool IsDone() const { return phase_.load(std::memory_order_acquire) == kDone; }

private:
    static constexpr int kQueued = 0, kRunning = 1, kDone = 2;
    std::function<void()> job_;
    std::atomic<int> phase_{kQueued};
};

// Kept out of JobHandle.h so that users of the handle do not see the pool.
struct JobHandle::State {
    std::shared_ptr<ScheduledJob> job;
};

}  // namespace tb
