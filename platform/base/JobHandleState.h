#pragma once

#include <tbb/task_group.h>

#include <atomic>

#include "platform/base/JobHandle.h"

namespace tb {

// Kept out of JobHandle.h so that users of the handle do not include the thread library.
struct JobHandle::State {
    tbb::task_group group;
    std::atomic<bool> done{false};
};

}  // namespace tb
