#include "platform/prefs/WalCheckpointer.h"

#include <pthread.h>
#include <sqlite3.h>

#include <chrono>

#include "platform/base/Log.h"
#include "platform/prefs/SqliteConnection.h"

namespace tb {

namespace {

// A burst of writes (a settings screen, a toy saving its state) is folded once it is over.
constexpr auto kQuiet = std::chrono::milliseconds(500);

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {
    thread_ = std::thread(&WalCheckpointer::Run, this);
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Wrote() {
    // The first write of a burst starts the thread's wait for quiet, the kWrites-th folds at once.
    // Taking the lock orders the count with the thread's look at it, so no wake-up is lost.
    const int pending = pending_.fetch_add(1, std::memory_order_relaxed) + 1;
    if (pending != 1 && pending != kWrites) return;
    { std::lock_guard lock(mutex_); }
    wake_.notify_one();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void WalCheckpointer::Run() {
    pthread_setname_np(pthread_self(), "tamblo-prefs");
    SqliteConnection db;
    if (db.Open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX) != SQLITE_OK) {
        LogWarning("preferences: the log of ", file_.string(), " cannot be folded in the background (",
                   db.LastError(), "); the writes do it");
        healthy_.store(false, std::memory_order_relaxed);
        return;
    }
    // Closing this connection must never fold or remove the log: the store's own close does.
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection learns that the file is in WAL mode at its first read; until then a checkpoint
    // does nothing and says so only in its counts.
    SqliteStatement journal = db.Prepare("PRAGMA journal_mode");
    if (!journal || journal.Step() != SQLITE_ROW || journal.ColumnText(0) != "wal") {
        LogWarning("preferences: ", file_.string(),
                   " has no log to fold in the background; the writes do it");
        healthy_.store(false, std::memory_order_relaxed);
        return;
    }
    journal = {};
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || requested_ || pending_.load() > 0; });
        if (stop_) return;
        // Wait out the burst unless the log is full or a fold was asked for.
        if (!requested_ && pending_.load() < kWrites) {
            int seen = pending_.load();
            while (!stop_ && !requested_ && pending_.load() < kWrites) {
                if (wake_.wait_for(lock, kQuiet) == std::cv_status::timeout && pending_.load() == seen) break;
                seen = pending_.load();
            }
            if (stop_) return;
        }
        requested_ = false;
        pending_.store(0);
        lock.unlock();
        const int rc = db.Checkpoint();
        lock.lock();
        // BUSY only means a reader holds the log; the next fold catches up.
        if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) {
            LogWarning("preferences: folding the log of ", file_.string(), " failed: ", db.LastError(),
                       " (code ", rc, "); the writes do it");
            healthy_.store(false, std::memory_order_relaxed);
            return;
        }
        checkpoints_.fetch_add(1, std::memory_order_relaxed);
    }
}

}  // namespace tb
