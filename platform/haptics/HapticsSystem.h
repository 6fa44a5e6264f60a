#pragma once

#include "platform/engine/EngineSubsystem.h"

namespace tb {

class Engine;
class IHapticsBackend;

// Gives the game desktop rumble for the engine's lifetime where SDL finds a device that has
// one; otherwise haptics stay recorded only. Removes its backend again when the engine goes.
class HapticsSystem : public EngineSubsystem {
public:
    // Idempotent.
    static HapticsSystem& Install(Engine& engine);

    HapticsSystem();
    ~HapticsSystem() override;

    bool HasDevice() const { return installed_ != nullptr; }
    void Shutdown(Engine& engine) override;

private:
    void Remove();

    IHapticsBackend* installed_ = nullptr;  // owned by Haptics; remembered to take back only our own
};

}  // namespace tb
