#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace tb {

class Component;

// Calls by name on the game clock, owned by a host component and cancelled with it.
class TimedCalls {
public:
    void Add(Component* host, std::string name, double due, float interval, std::function<void()> fn);
    void Cancel(const Component* host);
    void Cancel(const Component* host, std::string_view name);
    bool IsPending(const Component* host, std::string_view name) const;
    void Clear() { calls_.clear(); }
    size_t Count() const { return calls_.size(); }

    // Runs the calls due at game time `now`, in due order; a repeating call is re-armed.
    void Tick(double now);

private:
    struct Call {
        uint64_t id;
        Ref<Component> host;
        const Component* hostKey;
        std::string name;
        double due;
        float interval;  // <= 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    uint64_t nextId_ = 1;
};

}  // namespace tb
