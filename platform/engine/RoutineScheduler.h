#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tb {

class Component;
struct TimeState;

// Owns the started routines and resumes them when their wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. Returns an empty handle if it finished right away.
    RoutineHandle Start(Component* host, Routine routine, const TimeState& time);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    void Clear();

    // The routine phase of a frame; EndOfFrame waits are resumed by TickEndOfFrame.
    void Tick(const TimeState& time);
    void TickEndOfFrame(const TimeState& time);

    size_t Count() const;
    size_t CountFor(const Component* host) const;

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> host;
        const Component* hostKey = nullptr;
        std::unique_ptr<detail::RoutineChain> chain;
        std::coroutine_handle<detail::RoutinePromise> root;
        bool stopped = false;
    };

    bool Due(const Entry& e, const TimeState& time, bool endOfFrame) const;
    void Resume(size_t index);
    void Kill(Entry& e);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    uint64_t running_ = 0;  // id of the routine being resumed; it cannot be destroyed mid-run
    int ticking_ = 0;
    bool needsCompact_ = false;
};

}  // namespace tb
