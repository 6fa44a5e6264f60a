/*
 * Opens one rumble device through SDL and plays pulses of a given strength and length on it. Open
 * tries haptic devices first and joysticks second, so exactly one of haptic_ and joystick_ is set,
 * and that choice steers Attached, Rumble and the destructor. Each backend holds one reference on
 * the SDL subsystems, taken in Open and given back when it is destroyed.
 */
#include "platform/haptics/SdlHapticsBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace tb {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK;
}  // namespace

std::unique_ptr<SdlHapticsBackend> SdlHapticsBackend::Open() {
    if (SDL_InitSubSystem(kSubsystems) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            const char* name = SDL_HapticName(i);
            // From here the backend owns the open handle and the subsystem reference, so this path
            // neither closes nor quits.
            return std::make_unique<SdlHapticsBackend>(PrivateTag{}, haptic, nullptr, i,
                                                       name ? name : "haptic device");
        }
        SDL_HapticClose(haptic);
    }
    // Game controllers are joysticks too; the joystick calls reach every pad that rumbles, mapped
    // as a controller or not.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (!joystick) continue;
        if (SDL_JoystickHasRumble(joystick) == SDL_TRUE) {
            const char* name = SDL_JoystickName(joystick);
            return std::make_unique<SdlHapticsBackend>(PrivateTag{}, nullptr, joystick, -1,
                                                       name ? name : "controller");
        }
        SDL_JoystickClose(joystick);
    }
    // No backend was made to carry the reference taken above, so it is returned here.
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
}

SdlHapticsBackend::SdlHapticsBackend(PrivateTag, _SDL_Haptic* haptic, _SDL_Joystick* joystick,
                                     int hapticIndex, std::string name)
    : haptic_(haptic), joystick_(joystick), hapticIndex_(hapticIndex), name_(std::move(name)) {}

SdlHapticsBackend::~SdlHapticsBackend() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (joystick_) SDL_JoystickClose(joystick_);
    SDL_QuitSubSystem(kSubsystems);
}

bool SdlHapticsBackend::Attached() const {
    if (joystick_) return SDL_JoystickGetAttached(joystick_) == SDL_TRUE;
    // A haptic device counts as attached while its index is still in range and SDL reports that
    // index as open.
    return haptic_ && hapticIndex_ >= 0 && hapticIndex_ < SDL_NumHaptics() &&
           SDL_HapticOpened(hapticIndex_) == 1;
}

void SdlHapticsBackend::Rumble(float strength, unsigned ms) {
    if (haptic_) {
        SDL_HapticRumblePlay(haptic_, strength, ms);
    } else if (joystick_) {
        // Scales 0..1 to SDL's 16-bit motor range, cutting off the fraction: 0.5 gives 32767.5 and
        // so 0x7FFF. The clamp keeps the conversion from overflowing.
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
        SDL_JoystickRumble(joystick_, level, level, ms);
    }
}

void SdlHapticsBackend::MediumImpact() {
    Rumble(0.5f, kImpactMs);
}
void SdlHapticsBackend::Vibrate() {
    Rumble(1.0f, kVibrateMs);
}

}  // namespace tb
