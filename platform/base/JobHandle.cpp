/*
 * Both the destructor and move assignment go through Complete, so a handle does not let go of a
 * job before it has finished.
 */
#include "platform/base/JobHandle.h"

#include "platform/base/JobHandleState.h"

namespace tb {

JobHandle::JobHandle() = default;

JobHandle::JobHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

JobHandle::~JobHandle() {
    Complete();
}

JobHandle::JobHandle(JobHandle&& other) noexcept = default;

JobHandle& JobHandle::operator=(JobHandle&& other) noexcept {
    if (this != &other) {
        Complete();
        state_ = std::move(other.state_);
    }
    return *this;
}

void JobHandle::Complete() {
    // A handle that is empty, or was completed before, returns at once.
    if (!state_) return;
    state_->job->Complete();
    state_.reset();
}

bool JobHandle::IsCompleted() const {
    return !state_ || state_->job->IsDone();
}

}  // namespace tb
