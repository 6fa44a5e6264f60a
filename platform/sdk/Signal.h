#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdk/Subscription.h"

namespace tb::sdk {

// An SDK event: handlers in the order they connected, each kept by its Subscription. Emit walks
// a snapshot, so a handler may connect or disconnect others (itself included) while it runs; a
// handler disconnected during an Emit is not called by it any more. A handler that throws is a
// log line and the others still run, as an SDK's event loop survives its listeners. Main thread
// only.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Connect(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        slots_->push_back(slot);
        // The event may go first (an SDK torn down before its listeners): the weak link makes
        // the late disconnect a no-op.
        return Subscription([weakSlots = std::weak_ptr<Slots>(slots_), weakSlot = std::weak_ptr<Slot>(slot)] {
            auto liveSlots = weakSlots.lock();
            auto liveSlot = weakSlot.lock();
            if (!liveSlots || !liveSlot) return;
            liveSlot->handler = nullptr;
            std::erase(*liveSlots, liveSlot);
        });
    }

    void Emit(Args... args) const {
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (!slot->handler) continue;
            try {
                slot->handler(args...);
            } catch (const std::exception& e) {
                tb::LogError("An SDK event handler failed: ", e.what());
            } catch (...) {
                tb::LogError("An SDK event handler failed with an unknown exception");
            }
        }
    }

    std::size_t HandlerCount() const { return slots_->size(); }

private:
    struct Slot {
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_;
};

}  // namespace tb::sdk
