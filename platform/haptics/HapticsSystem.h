#pragma once

#include <atomic>

#include "platform/engine/EngineSubsystem.h"

union SDL_Event;

namespace tb {

class Engine;
class SdlHapticsBackend;

// Gives the game desktop rumble for the engine's lifetime where SDL finds a device that has
// one; otherwise haptics stay recorded only. A device plugged in later is taken up at the next
// frame (SDL reports it while the window pumps events), and one that is unplugged is let go.
// Removes its backend again when the engine goes.
class HapticsSystem : public EngineSubsystem {
public:
    // Idempotent.
    static HapticsSystem& Install(Engine& engine);

    HapticsSystem();
    ~HapticsSystem() override;
    HapticsSystem(const HapticsSystem&) = delete;
    HapticsSystem& operator=(const HapticsSystem&) = delete;

    bool HasDevice() const { return installed_ != nullptr; }
    // After the window, which pumps SDL's events.
    int Order() const override { return -90; }
    void PumpEvents(Engine& engine) override;
    void Shutdown(Engine& engine) override;

private:
    // SDL may call this from whichever thread adds the event: it only raises a flag.
    static int WatchDevices(void* self, SDL_Event* event);
    void TryOpen();
    void Remove();

    SdlHapticsBackend* installed_ = nullptr;  // owned by Haptics; remembered to take back only our own
    std::atomic<bool> devicesChanged_{false};
    bool listening_ = false;
};

}  // namespace tb
