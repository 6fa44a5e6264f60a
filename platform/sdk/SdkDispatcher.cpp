/*
 * Holds posted work until a frame reaches its due time. Post finds the current engine's
 * dispatcher, Schedule stamps the item with a due time and a serial number, and Animate advances
 * the clock and runs what has come due.
 */
#include "platform/sdk/SdkDispatcher.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace tb::sdk {

SdkDispatcher& SdkDispatcher::Install(Engine& engine) {
    if (auto* existing = engine.GetSubsystem<SdkDispatcher>()) return *existing;
    return engine.AddSubsystem(std::make_unique<SdkDispatcher>());
}

void SdkDispatcher::Post(double delaySeconds, std::function<void()> work) {
    if (Engine* engine = Engine::Current()) Install(*engine).Schedule(delaySeconds, std::move(work));
}

void SdkDispatcher::Schedule(double delaySeconds, std::function<void()> work) {
    if (!work) return;
    // A negative delay counts as zero, and even zero waits for the next Animate. At clock 2.0 a
    // delay of 0.5 falls due at 2.5.
    pending_.push_back(Item{now_ + std::max(0.0, delaySeconds), nextOrder_++, std::move(work)});
}

void SdkDispatcher::Animate(float, float unscaledDt) {
    now_ += unscaledDt;
    // Work due now, in due order (ties: posting order); work it posts waits for a later frame.
    std::vector<Item> due;
    // Due items leave pending_ before any of them runs, so work that calls Schedule can grow
    // pending_ without disturbing the loop below.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [this](const Item& i) { return i.due > now_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& item : due) {
        try {
            item.work();
        } catch (const std::exception& e) {
            tb::LogError("An SDK completion failed: ", e.what());
        } catch (...) {
            tb::LogError("An SDK completion failed with an unknown exception");
        }
    }
}

}  // namespace tb::sdk
