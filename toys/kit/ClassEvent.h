#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/pattern/BoundCallback.h"
#include "core/pattern/InvokeGuarded.h"

namespace toykit {

// An event that belongs to a class rather than to one object (a static member that every
// instance raises and any object may listen to), so it outlives every scene. Handlers are
// BoundCallbacks: one whose target has been destroyed is never called, and is dropped at the
// next add, remove or raise. That keeps a forgotten handler from calling into a dead object, but
// listeners still remove themselves when disabled, so that a second visit to a toy never finds
// the first visit's entries.
//     static toykit::ClassEvent<int> OnRoleComplete;
//     OnRoleComplete.AddOnce(this, &Hud::OnRoleComplete);   // in OnEnable
//     OnRoleComplete.Remove(this, &Hud::OnRoleComplete);    // in OnDisable
template <class... Args>
class ClassEvent {
public:
    using Handler = BoundCallback<Args...>;

    // Appends `handler`; the same one added twice is called twice, as with any multicast event.
    void Add(const Handler& handler) {
        Prune();
        if (handler) handlers_.push_back(handler);
    }
    // Appends `handler` unless an equal one is listed already, so subscribing every game keeps one.
    void AddOnce(const Handler& handler) {
        Prune();
        if (handler && !Contains(handler)) handlers_.push_back(handler);
    }
    // Removes the latest entry equal to `handler`; false when there was none.
    bool Remove(const Handler& handler) {
        Prune();
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == handler) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    template <class T, class Method>
    void Add(T* target, Method method) {
        Add(Handler(target, method));
    }
    template <class T, class Method>
    void AddOnce(T* target, Method method) {
        AddOnce(Handler(target, method));
    }
    template <class T, class Method>
    bool Remove(T* target, Method method) {
        return Remove(Handler(target, method));
    }

    // Calls every live handler in the order they were added. Works from a snapshot, so a handler
    // may add or remove handlers (itself included); a handler that throws is logged and the
    // others still run.
    void Invoke(Args... args) {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            InvokeGuarded([&] { handler(args...); }, "A class-wide event handler");
        }
        Prune();
    }

    bool Contains(const Handler& handler) const {
        return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
    }
    // Handlers whose targets are still alive.
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.Alive(); }));
    }
    // Entries held, dead ones not yet dropped included: what a leak would make grow.
    size_t EntryCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    void Prune() {
        std::erase_if(handlers_, [](const Handler& h) { return !h.Alive(); });
    }

    std::vector<Handler> handlers_;
};

}  // namespace toykit
