#pragma once

#include <memory>

#include "platform/base/JobHandle.h"
#include "platform/base/Jobs.h"

namespace tb {

// Schedules `job.Execute(i)` for every i in [0, length), in batches of `batchSize` spread over the
// worker pool, to run once `dependency` has completed. The job is copied: it should hold plain
// values and views of buffers that outlive the returned handle. Execute is called concurrently
// for different indices, so it must touch only what belongs to its own index.
template <class Job>
JobHandle ScheduleParallelFor(const Job& job, int length, int batchSize, JobHandle dependency) {
    if (length <= 0) return dependency;
    // Schedule takes a copyable function, and a handle is move-only.
    auto before = std::make_shared<JobHandle>(std::move(dependency));
    return Schedule([job, length, batchSize, before] {
        before->Complete();
        ParallelFor(0, length, batchSize, [&job](int from, int to) {
            for (int i = from; i < to; ++i) job.Execute(i);
        });
    });
}

}  // namespace tb
