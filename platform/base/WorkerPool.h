#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tb {

// A piece of work the pool's threads take from its queue. The same task may be queued several
// times (helpers of one parallel loop); Run must then cope with being called after the work is
// done, which the loop and job tasks do by claiming their work atomically.
class PoolTask {
public:
    virtual ~PoolTask() = default;
    virtual void Run() = 0;
};

// The job system's threads. Idle threads sleep on a condition variable and are woken one at a
// time as tasks are queued: nothing spins between frames, which on a phone would be heat and
// battery (a work-stealing scheduler's workers spin and yield for a while after every job).
// Threads start on first use and are joined when the process ends.
class WorkerPool {
public:
    static WorkerPool& Instance();

    WorkerPool() = default;
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues `copies` references to `task` and wakes one thread; a thread that takes a task
    // while more wait wakes the next, so a burst costs the caller one wake-up.
    void Post(const std::shared_ptr<PoolTask>& task, int copies = 1);
    // Starts threads until there are at least `count` (capped at kMaxThreads).
    void EnsureThreads(int count);
    int ThreadCount() const;

    // One per hardware thread but the caller's, at most seven: the per-frame jobs (mesh
    // deformers, picture painting) stop gaining well before that.
    static int DefaultThreadCount();
    static constexpr int kMaxThreads = 64;

private:
    void StartThreadsLocked(int count);
    void Work(int index);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PoolTask>> queue_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

}  // namespace tb
