#pragma once

#include <memory>

namespace tb {

// Work started by Schedule(). Complete() waits until it has run; destroying a handle also waits,
// so a job never outlives whoever scheduled it. A default-constructed handle is already complete.
class JobHandle {
public:
    struct State;

    // Out of line, like every member that may destroy the state: a constructor names the
    // members' destructors, and State is complete only in the .cpp.
    JobHandle();
    explicit JobHandle(std::unique_ptr<State> state);
    ~JobHandle();
    JobHandle(JobHandle&& other) noexcept;
    JobHandle& operator=(JobHandle&& other) noexcept;
    JobHandle(const JobHandle&) = delete;
    JobHandle& operator=(const JobHandle&) = delete;

    void Complete();
    bool IsCompleted() const;

private:
    std::unique_ptr<State> state_;
};

}  // namespace tb
