/*
 * Exercises ParallelFor, Schedule and job handles in serial and parallel mode. Tests set the
 * process-wide switches directly, and the shared fixture puts them back after each one. Bodies and
 * jobs report through locals captured by reference, which works because ParallelFor and Complete
 * return only once the work is over. Errors never reach the caller, so the failure tests count
 * captured log lines instead. Overlap, nesting and idleness are checked with counters, handles and
 * CPU clocks.
 */
#include "platform/base/Jobs.h"

#include <gtest/gtest.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/JobHandle.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/WorkerPool.h"

namespace {

using Batches = std::set<std::pair<int, int>>;

// Volatile, so the job's read through its captured pointer has an effect the compiler must keep.
volatile int jobSink = 0;

// The set sorts the ranges, so two runs compare equal whatever order their batches finished in.
Batches CollectBatches(int begin, int end, int batchSize) {
    std::mutex mutex;
    Batches batches;
    tb::ParallelFor(begin, end, batchSize, [&](int from, int to) {
        // In parallel mode several threads call the body at once, and std::set allows no
        // concurrent inserts.
        std::lock_guard lock(mutex);
        batches.emplace(from, to);
    });
    return batches;
}

class JobsTest : public ::testing::Test {
protected:
    // The switches outlive a test, so serial mode or a cap left behind would change how later
    // tests run.
    void TearDown() override {
        tb::Jobs::SetSerial(false);
        tb::Jobs::SetWorkerCount(0);
    }
};

TEST_F(JobsTest, BatchesAreTheSameInSerialAndParallelMode) {
    struct Case {
        int begin, end, batchSize;
        Batches expected;
    };
    // For 0..10 by 4 there are (10 + 3) / 4 = 3 batches, and the last is cut from 12 to 10. A
    // batch size of 0 reads as 1; empty and reversed ranges never call the body.
    const Case cases[] = {
        {0, 10, 4, {{0, 4}, {4, 8}, {8, 10}}},
        {-3, 3, 3, {{-3, 0}, {0, 3}}},
        {5, 6, 100, {{5, 6}}},
        {0, 3, 0, {{0, 1}, {1, 2}, {2, 3}}},
        {4, 4, 1, {}},
        {7, 2, 1, {}},
    };
    for (const Case& c : cases) {
        for (bool serial : {false, true}) {
            tb::Jobs::SetSerial(serial);
            EXPECT_EQ(CollectBatches(c.begin, c.end, c.batchSize), c.expected)
                << c.begin << ".." << c.end << " by " << c.batchSize << (serial ? " serial" : " parallel");
        }
    }
}

TEST_F(JobsTest, ParallelResultMatchesSerial) {
    // Not a multiple of 256: 391 batches, the last covering only 99840..100000.
    const int count = 100000;
    auto run = [&](bool serial) {
        tb::Jobs::SetSerial(serial);
        std::vector<float> values(count);
        // Batches write separate elements, so no lock is needed. Each value depends on its index
        // alone, so exact float comparison holds in any order.
        tb::ParallelFor(0, count, 256, [&](int from, int to) {
            for (int i = from; i < to; ++i) values[i] = static_cast<float>(i) * 0.5f + 1.0f;
        });
        return values;
    };
    EXPECT_EQ(run(true), run(false));
}

TEST_F(JobsTest, ParallelBatchesRunAtTheSameTime) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one hardware thread";
    // Each batch waits until two have been inside at once; batches run one after the other never
    // get there and only leave at the deadline.
    std::atomic<int> inside{0}, peak{0};
    // Two batches allow one helper, which is posted before the caller runs its own batch.
    tb::ParallelFor(0, 2, 1, [&](int, int) {
        const int now = ++inside;
        int seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
        // Waits on the peak, which never falls; the running count drops as soon as the first batch
        // leaves.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (peak.load() < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        --inside;
    });
    EXPECT_EQ(peak.load(), 2);
}

TEST_F(JobsTest, WorkerCountOfOneKeepsWorkOnOneThreadAtATime) {
    // A cap of 1 leaves room for no helpers, so the caller runs the whole loop without posting to
    // the pool.
    tb::Jobs::SetWorkerCount(1);
    EXPECT_EQ(tb::Jobs::WorkerCount(), 1);
    std::atomic<int> running{0}, maxRunning{0};
    tb::ParallelFor(0, 64, 1, [&](int, int) {
        int now = ++running;
        int seen = maxRunning.load();
        while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {
        }
        // Holds each batch open long enough for a second thread, if there were one, to be seen
        // inside.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --running;
    });
    EXPECT_EQ(maxRunning.load(), 1);
    tb::Jobs::SetWorkerCount(-5);
    EXPECT_EQ(tb::Jobs::WorkerCount(), 0);
}

TEST_F(JobsTest, ThrowingBatchIsLoggedAndOthersStillRun) {
    tb::ScopedLogCapture capture;
    for (bool serial : {false, true}) {
        tb::Jobs::SetSerial(serial);
        std::atomic<int> ran{0};
        EXPECT_NO_THROW(tb::ParallelFor(0, 8, 1, [&](int from, int) {
            // Counted before the throw, so the failing batch is included in the 8.
            ++ran;
            if (from == 3) throw std::runtime_error("bad vertex");
        }));
        EXPECT_EQ(ran.load(), 8);
    }
    // One line from each mode, since the capture spans both passes.
    EXPECT_EQ(capture.Count(tb::LogLevel::Error, "bad vertex"), 2u);
}

TEST_F(JobsTest, ScheduledJobRunsAndCompleteWaits) {
    std::atomic<bool> release{false};
    std::atomic<int> value{0};
    tb::JobHandle handle = tb::Schedule([&] {
        while (!release.load()) std::this_thread::yield();
        value = 7;
    });
    EXPECT_FALSE(handle.IsCompleted());
    // Must come before Complete, which waits for the job or runs it on this thread; either way the
    // job would spin forever.
    release = true;
    handle.Complete();
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(value.load(), 7);
    handle.Complete();  // a second call is harmless
}

TEST_F(JobsTest, DestroyingOrReplacingAHandleWaitsForItsJob) {
    std::atomic<int> finished{0};
    auto slowJob = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++finished;
    };
    {
        tb::JobHandle handle = tb::Schedule(slowJob);
        tb::JobHandle moved = std::move(handle);
        EXPECT_TRUE(handle.IsCompleted());  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
        // The new job may also have finished by the check below, hence at least 1 rather than
        // exactly 1.
        moved = tb::Schedule(slowJob);
        EXPECT_GE(finished.load(), 1) << "replacing a handle waits for its old job";
    }
    // Leaving the scope destroyed the handle, which waited for the second job.
    EXPECT_EQ(finished.load(), 2);
}

TEST_F(JobsTest, SerialModeRunsScheduledJobsAtOnceAndSwallowsErrors) {
    tb::ScopedLogCapture capture;
    tb::Jobs::SetSerial(true);
    int value = 0;
    // A plain int is enough: the job runs inside Schedule on this thread, and the handle comes
    // back empty.
    tb::JobHandle handle = tb::Schedule([&] { value = 3; });
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(handle.IsCompleted());
    for (bool serial : {true, false}) {
        tb::Jobs::SetSerial(serial);
        tb::JobHandle failing = tb::Schedule([] { throw std::runtime_error("job broke"); });
        // In serial mode the error was already logged by Schedule; in parallel mode this waits for
        // the run that logs it.
        EXPECT_NO_THROW(failing.Complete());
    }
    EXPECT_EQ(capture.Count(tb::LogLevel::Error, "job broke"), 2u);
}

TEST_F(JobsTest, JobsWaitingOnJobsFinishWhenEveryWorkerIsBusy) {
    // More outer jobs than threads, each waiting on an inner job queued behind all of them: the
    // wait runs the inner job itself instead of waiting for a free worker.
    const int outerCount = tb::WorkerPool::DefaultThreadCount() * 2 + 2;
    std::atomic<int> inner{0};
    std::vector<tb::JobHandle> outer;
    for (int i = 0; i < outerCount; ++i) {
        outer.push_back(tb::Schedule([&inner] {
            tb::JobHandle nested = tb::Schedule([&inner] { ++inner; });
            // Keeps the outer job busy for a while. If no worker is free to help, the calling
            // thread claims all 64 batches itself.
            tb::ParallelFor(0, 64, 1,
                            [](int, int) { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
            nested.Complete();
        }));
    }
    // Completing a job that is still queued runs it here, so this thread takes part too.
    for (tb::JobHandle& h : outer) h.Complete();
    EXPECT_EQ(inner.load(), outerCount);
}

TEST_F(JobsTest, AJobsCapturesAreGoneWhenCompleteReturns) {
    // What a job holds (buffers, handles of jobs it waited on) must not be released later on a
    // worker thread, after its owner has moved on.
    auto held = std::make_shared<int>(1);
    for (int i = 0; i < 50; ++i) {
        tb::JobHandle handle = tb::Schedule([held] { jobSink = *held; });
        handle.Complete();
        // Checked while the handle is still alive: the captured copy must go with the run, not
        // with the handle.
        EXPECT_EQ(held.use_count(), 1) << "run " << i;
    }
}

TEST_F(JobsTest, IdleWorkersSleep) {
    auto cpu = [](clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    std::vector<float> values(1 << 16);
    for (int round = 0; round < 20; ++round) {
        // Wakes the pool with 256 batches per round, so there are recently active workers to
        // observe.
        tb::ParallelFor(0, static_cast<int>(values.size()), 256, [&](int from, int to) {
            for (int i = from; i < to; ++i) values[i] += std::sqrt(static_cast<float>(i + round));
        });
    }
    // Whatever the workers burn while the caller sleeps is spinning: parked threads use nothing.
    const double process0 = cpu(CLOCK_PROCESS_CPUTIME_ID), main0 = cpu(CLOCK_THREAD_CPUTIME_ID);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Process time covers all threads, so subtracting this thread's share leaves the workers'. The
    // limit of 0.02 s over a 0.2 s sleep is a tenth of one core for all of them together.
    const double others = (cpu(CLOCK_PROCESS_CPUTIME_ID) - process0) - (cpu(CLOCK_THREAD_CPUTIME_ID) - main0);
    EXPECT_LT(others, 0.02) << "the workers used " << others * 1e3 << " ms of CPU while idle";
}

}  // namespace
