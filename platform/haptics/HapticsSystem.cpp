/*
 * Keeps a desktop rumble backend set in Haptics for as long as a device for it is attached. An SDL
 * event watch only raises devicesChanged_; the next PumpEvents takes the flag down and, unless its
 * own backend is still set and attached, drops it and searches again. Haptics owns the backend,
 * while installed_ merely remembers which one came from here.
 */
#include "platform/haptics/HapticsSystem.h"

#include <SDL2/SDL.h>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/SdlHapticsBackend.h"

namespace tb {

namespace {
// Held for the system's life, so SDL keeps watching for devices coming and going.
constexpr Uint32 kWatched = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;
}  // namespace

HapticsSystem& HapticsSystem::Install(Engine& engine) {
    if (HapticsSystem* existing = engine.GetSubsystem<HapticsSystem>()) return *existing;
    return engine.AddSubsystem(std::make_unique<HapticsSystem>());
}

HapticsSystem::HapticsSystem() {
    // When this fails, listening_ stays false and the destructor skips both the watch and the
    // quit, so init and quit calls stay paired.
    if (SDL_InitSubSystem(kWatched) == 0) {
        listening_ = true;
        SDL_AddEventWatch(&HapticsSystem::WatchDevices, this);
    }
    TryOpen();
    if (!installed_) LogDebug("No rumble device; haptics are recorded only");
}

HapticsSystem::~HapticsSystem() {
    Remove();
    if (listening_) {
        // The watch holds this object as a raw pointer, so it has to go before the object does.
        SDL_DelEventWatch(&HapticsSystem::WatchDevices, this);
        SDL_QuitSubSystem(kWatched);
    }
}

int HapticsSystem::WatchDevices(void* self, SDL_Event* event) {
    switch (event->type) {
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            static_cast<HapticsSystem*>(self)->devicesChanged_.store(true);
            break;
        default:
            break;
    }
    return 1;
}

void HapticsSystem::PumpEvents(Engine& /*engine*/) {
    // Reading and clearing in one atomic step means a change reported during the reopening below
    // raises the flag again for the next frame.
    if (!devicesChanged_.exchange(false)) return;
    if (installed_ && Haptics::Backend() == static_cast<IHapticsBackend*>(installed_) &&
        installed_->Attached())
        return;
    if (installed_) LogInfo("Haptics: ", installed_->Name(), " was unplugged");
    Remove();
    TryOpen();
}

void HapticsSystem::TryOpen() {
    // A backend someone else set (a test's, a phone's) is theirs to keep.
    if (Haptics::Backend()) return;
    auto backend = SdlHapticsBackend::Open();
    if (!backend) return;
    LogInfo("Haptics rumble on ", backend->Name());
    installed_ = backend.get();
    Haptics::SetBackend(std::move(backend));
}

void HapticsSystem::Shutdown(Engine& /*engine*/) {
    Remove();
}

void HapticsSystem::Remove() {
    if (installed_ && Haptics::Backend() == static_cast<IHapticsBackend*>(installed_))
        Haptics::SetBackend(nullptr);
    installed_ = nullptr;
}

}  // namespace tb
