/*
 * Keeps a flat list of delayed and repeating calls and runs the due ones on each Tick. Cancelling
 * only marks an entry; Tick erases marked entries and those whose host is gone once its calls have
 * run, so Count can include dead entries until then.
 */
#include "platform/engine/TimedCalls.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace tb {

void TimedCalls::Add(Component* host, std::string name, double due, float interval, std::function<void()> fn) {
    calls_.push_back(Call{nextId_++, Ref<Component>(host), host, std::move(name), due, interval, std::move(fn)});
}

void TimedCalls::Cancel(const Component* host) {
    for (auto& c : calls_) {
        if (c.hostKey == host) c.cancelled = true;
    }
}

void TimedCalls::Cancel(const Component* host, std::string_view name) {
    for (auto& c : calls_) {
        if (c.hostKey == host && c.name == name) c.cancelled = true;
    }
}

bool TimedCalls::IsPending(const Component* host, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.hostKey == host && c.name == name && c.host; });
}

void TimedCalls::Tick(double now) {
    // Calls due this frame run in due order (then in the order they were made); calls made by a
    // call wait for the next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        // The small tolerance lets a call run on time when summed frame deltas land just short of
        // its due time.
        if (!c.cancelled && c.host && now + 1e-6 >= c.due) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
        return calls_[a].id < calls_[b].id;
    });
    // Entries are looked up again by id because a call may add to or clear the list.
    std::vector<uint64_t> ids;
    ids.reserve(due.size());
    for (size_t i : due) ids.push_back(calls_[i].id);
    for (uint64_t id : ids) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.id == id; });
        if (it == calls_.end() || it->cancelled || !it->host) continue;
        // Runs a copy, since an Add inside the call can reallocate the list.
        std::function<void()> fn = it->fn;
        if (it->interval > 0) {
            it->due += it->interval;
            // With due 1.0, interval 0.5 and now 3.2, the next due time is 3.7, not 1.5.
            if (it->due <= now) it->due = now + it->interval;  // never a burst after a long frame
        } else {
            // Marked before it runs, so the call can add itself again under the same name.
            it->cancelled = true;
        }
        if (fn) fn();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.host; });
}

}  // namespace tb
