/*
 * Every path that drops a job's state goes through Complete(), so the task group in it has been
 * waited for before it is destroyed; a null state means nothing is left to wait for.
 */
#include "platform/base/JobHandle.h"

#include <exception>

#include "platform/base/JobHandleState.h"
#include "platform/base/Log.h"

namespace tb {

JobHandle::JobHandle() = default;

JobHandle::JobHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

JobHandle::~JobHandle() {
    Complete();
}

JobHandle::JobHandle(JobHandle&& other) noexcept = default;

JobHandle& JobHandle::operator=(JobHandle&& other) noexcept {
    if (this != &other) {
        // Must come before the move, which destroys the old state.
        Complete();
        state_ = std::move(other.state_);
    }
    return *this;
}

void JobHandle::Complete() {
    if (!state_) return;
    try {
        state_->group.wait();
    } catch (const std::exception& e) {
        LogError("job failed: ", e.what());
    } catch (...) {
        LogError("job failed with an unknown exception");
    }
    state_.reset();
}

bool JobHandle::IsCompleted() const {
    // Acquire pairs with the release store in Schedule(), so a caller that sees true also sees the
    // job's writes.
    return !state_ || state_->done.load(std::memory_order_acquire);
}

}  // namespace tb
