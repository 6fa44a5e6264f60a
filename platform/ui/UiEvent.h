#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {

// Names one runtime listener of a UiEvent; 0 is never handed out.
using ListenerToken = uint64_t;

// A widget's event (a button's click, a slider's value change).
//
// Persistent listeners are the ones wired when the UI is built; they keep their index for the
// life of the event and can be switched off and on by it, and RemoveAllListeners leaves them
// alone. Runtime listeners come and go by token.
//
// C++ has no collector to keep a listener's captures alive, so a listener that calls into a
// component should be added with that component as its owner: once the owner's Ref is empty it is
// skipped (a runtime listener is also dropped; a persistent one keeps its index), so a dead
// object is never called. Listeners added or removed
// while the event is being invoked take effect from the next invocation.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddPersistentListener(Listener fn) { return AddPersistentListener(nullptr, std::move(fn)); }
    int AddPersistentListener(Component* owner, Listener fn) {
        persistent_.push_back(
            std::make_shared<Entry>(Entry{std::move(fn), Ref<Component>(owner), owner != nullptr, 0}));
        return static_cast<int>(persistent_.size()) - 1;
    }
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }
    void SetPersistentListenerState(int index, bool enabled) {
        if (index < 0 || index >= PersistentListenerCount()) {
            LogWarning("UiEvent: no persistent listener ", index, " (there are ", PersistentListenerCount(),
                       ")");
            return;
        }
        persistent_[static_cast<size_t>(index)]->enabled = enabled;
    }
    bool PersistentListenerEnabled(int index) const {
        return index >= 0 && index < PersistentListenerCount() &&
               persistent_[static_cast<size_t>(index)]->enabled;
    }

    ListenerToken AddListener(Listener fn) { return AddListener(nullptr, std::move(fn)); }
    ListenerToken AddListener(Component* owner, Listener fn) {
        const ListenerToken token = ++lastToken_;
        runtime_.push_back(
            std::make_shared<Entry>(Entry{std::move(fn), Ref<Component>(owner), owner != nullptr, token}));
        return token;
    }
    bool RemoveListener(ListenerToken token) {
        return std::erase_if(runtime_, [token](const auto& e) { return e->token == token; }) > 0;
    }
    // Runtime listeners only; the persistent ones stay.
    void RemoveAllListeners() { runtime_.clear(); }
    int ListenerCount() const { return static_cast<int>(runtime_.size()); }

    void Invoke(Args... args) {
        // A snapshot, so a listener may add, remove or re-invoke without disturbing this pass.
        std::vector<std::shared_ptr<Entry>> calls;
        calls.reserve(persistent_.size() + runtime_.size());
        for (const auto& e : persistent_) calls.push_back(e);
        for (const auto& e : runtime_) calls.push_back(e);
        for (const auto& e : calls) {
            if (!e->enabled || !e->fn) continue;
            if (e->owned && !e->owner) continue;
            e->fn(args...);
        }
        std::erase_if(runtime_, [](const auto& e) { return e->owned && !e->owner; });
    }

private:
    struct Entry {
        Listener fn;
        Ref<Component> owner;
        bool owned = false;
        ListenerToken token = 0;
        bool enabled = true;
    };
    std::vector<std::shared_ptr<Entry>> persistent_;
    std::vector<std::shared_ptr<Entry>> runtime_;
    ListenerToken lastToken_ = 0;
};

}  // namespace tb
