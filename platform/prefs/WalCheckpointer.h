#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tb {

// Folds a store's write-ahead log into its database file on a thread and a connection of its
// own, so that no write on the main thread pays for it: SQLite's automatic checkpoint runs inside
// the commit that crosses its threshold and syncs the file there (13 ms, where a commit costs
// 15 µs). Every commit is durable in the log on its own, so nothing waits on this thread: a kill
// at any moment leaves the log or the file holding each committed write, and the store's close at
// quit folds whatever is left. The log is folded once kWrites commits are in it (about 2 MB),
// half a second after the last one, or when asked.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path file);
    // Stops the thread (a checkpoint under way finishes first).
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // A commit went into the log. Costs an atomic add, and a wake-up when the log is due.
    void Wrote();
    // Folds what the log holds as soon as the thread can.
    void Request();
    // False once the thread could not open its connection or a checkpoint failed for good; the
    // store then lets SQLite checkpoint on its own again.
    bool Healthy() const { return healthy_.load(std::memory_order_relaxed); }
    // Checkpoints run so far (tests, benchmarks).
    int Checkpoints() const { return checkpoints_.load(std::memory_order_relaxed); }

    static constexpr int kWrites = 500;

private:
    void Run();

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool requested_ = false;
    std::atomic<int> pending_{0};
    std::atomic<bool> healthy_{true};
    std::atomic<int> checkpoints_{0};
    std::thread thread_;
};

}  // namespace tb
