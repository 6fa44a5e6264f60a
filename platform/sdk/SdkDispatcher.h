#pragma once

#include <functional>
#include <vector>

#include "platform/engine/EngineSubsystem.h"

namespace tb {
class Engine;
}

namespace tb::sdk {

// Delivers the stand-in SDKs' completions on the main thread, a while after they were asked
// for, as the phone SDKs do: never inside the call that asked. Delays count unscaled time (a
// network does not slow down with the game), so headless runs, whose frames are fixed, repeat
// exactly. Pending work dies with the engine.
class SdkDispatcher : public EngineSubsystem {
public:
    // The dispatcher of `engine`, installed on first use.
    static SdkDispatcher& Install(Engine& engine);
    // Posts to the current engine's dispatcher; without an engine the work is dropped.
    static void Post(double delaySeconds, std::function<void()> work);

    void Schedule(double delaySeconds, std::function<void()> work);
    double Now() const { return now_; }
    std::size_t Pending() const { return pending_.size(); }

    void Animate(float dt, float unscaledDt) override;

private:
    struct Item {
        double due;
        unsigned long long order;
        std::function<void()> work;
    };
    double now_ = 0;
    unsigned long long nextOrder_ = 0;
    std::vector<Item> pending_;
};

}  // namespace tb::sdk
