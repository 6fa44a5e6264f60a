#include "platform/base/WorkerPool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <string>

namespace tb {

WorkerPool& WorkerPool::Instance() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int WorkerPool::DefaultThreadCount() {
    // Read once: the library asks the system (a file read) at every call.
    static const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 7);
    return count;
}

void WorkerPool::EnsureThreads(int count) {
    std::lock_guard lock(mutex_);
    StartThreadsLocked(count);
}

void WorkerPool::StartThreadsLocked(int count) {
    count = std::min(count, kMaxThreads);
    while (static_cast<int>(threads_.size()) < count) {
        const int index = static_cast<int>(threads_.size());
        threads_.emplace_back([this, index] { Work(index); });
    }
}

int WorkerPool::ThreadCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(threads_.size());
}

void WorkerPool::Post(const std::shared_ptr<PoolTask>& task, int copies) {
    if (!task || copies <= 0) return;
    {
        std::lock_guard lock(mutex_);
        if (threads_.empty()) StartThreadsLocked(DefaultThreadCount());
        for (int i = 0; i < copies; ++i) queue_.push_back(task);
    }
    wake_.notify_one();
}

void WorkerPool::Work(int index) {
    const std::string name = "tamblo-job" + std::to_string(index);
    pthread_setname_np(pthread_self(), name.c_str());
    // A woken helper must not take the CPU of the thread that woke it (the main thread, mid-
    // frame): batch threads never preempt on wake-up, they run on a free core or at the next tick.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
    for (;;) {
        std::shared_ptr<PoolTask> task;
        bool more = false;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to run
            task = std::move(queue_.front());
            queue_.pop_front();
            more = !queue_.empty();
        }
        if (more) wake_.notify_one();
        task->Run();
    }
}

}  // namespace tb
