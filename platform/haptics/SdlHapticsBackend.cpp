/*
 * Plays haptics as rumble through SDL, on either a haptic device or a game controller. Opening
 * searches for a device and hands its handle to the new backend, which closes it when destroyed.
 * SDL counts subsystem starts, so each successful start here is paired with one quit, made by the
 * destructor or by a search that found nothing.
 */
#include "platform/haptics/SdlHapticsBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace tb {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
}  // namespace

std::unique_ptr<SdlHapticsBackend> SdlHapticsBackend::Open() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        // A device that opens but cannot rumble is closed below, and the search goes on.
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            const char* name = SDL_HapticName(i);
            // Exactly one of the two handles is set, and Rumble picks its SDL call by that.
            return std::make_unique<SdlHapticsBackend>(PrivateTag{}, haptic, nullptr,
                                                       name ? name : "haptic device");
        }
        SDL_HapticClose(haptic);
    }
    // Reached only when no haptic device qualified.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        if (SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            const char* name = SDL_GameControllerName(controller);
            return std::make_unique<SdlHapticsBackend>(PrivateTag{}, nullptr, controller,
                                                       name ? name : "controller");
        }
        SDL_GameControllerClose(controller);
    }
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
}

SdlHapticsBackend::SdlHapticsBackend(PrivateTag, _SDL_Haptic* haptic, _SDL_GameController* controller,
                                     std::string name)
    : haptic_(haptic), controller_(controller), name_(std::move(name)) {}

SdlHapticsBackend::~SdlHapticsBackend() {
    // Handles are closed before the subsystems they belong to are released.
    if (haptic_) SDL_HapticClose(haptic_);
    if (controller_) SDL_GameControllerClose(controller_);
    SDL_QuitSubSystem(kSubsystems);
}

void SdlHapticsBackend::Rumble(float strength, unsigned ms) {
    if (haptic_) {
        SDL_HapticRumblePlay(haptic_, strength, ms);
    } else if (controller_) {
        // The controller takes 16-bit levels: 0.5 becomes 32767 and 1.0 becomes 65535. The clamp
        // keeps the cast in range, and both motors get the same level.
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
        SDL_GameControllerRumble(controller_, level, level, ms);
    }
}

void SdlHapticsBackend::MediumImpact() {
    Rumble(0.5f, kImpactMs);
}
void SdlHapticsBackend::Vibrate() {
    Rumble(1.0f, kVibrateMs);
}

}  // namespace tb
