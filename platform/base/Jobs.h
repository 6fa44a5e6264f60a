#pragma once

#include <functional>

#include "platform/base/JobHandle.h"

namespace tb {

// Process-wide switches of the worker pool.
class Jobs {
public:
    // Serial mode runs every ParallelFor and Schedule on the calling thread, in order, so tests
    // can compare a parallel run with a serial one.
    static void SetSerial(bool serial);
    static bool IsSerial();

    // Caps the number of threads working at once; 0 restores the library's default (one per
    // hardware thread). Values below 0 read as 0.
    static void SetWorkerCount(int count);
    static int WorkerCount();
};

// Calls body(from, to) for consecutive batches of [begin, end): [begin, begin + batchSize),
// [begin + batchSize, ...), the last one shorter. The batches are the same in serial and parallel
// mode; only their order and threads differ. A batchSize below 1 reads as 1; an empty range
// calls nothing. Returns after every batch has run. An exception from the body is logged, not
// rethrown; the other batches still run.
void ParallelFor(int begin, int end, int batchSize, const std::function<void(int from, int to)>& body);

// Starts `job` on the worker pool (at once on this thread in serial mode); the handle's
// Complete() waits for it. An exception from the job is logged, not rethrown.
JobHandle Schedule(std::function<void()> job);

}  // namespace tb
