#pragma once

#include <memory>
#include <string>

#include "platform/haptics/IHapticsBackend.h"

struct _SDL_Haptic;
struct _SDL_Joystick;

namespace tb {

// Desktop haptics: a rumble on the first haptic device SDL finds, or else on the first joystick
// or game controller that can rumble. The medium impact is a short half-strength pulse, the
// vibration a longer full one.
class SdlHapticsBackend : public IHapticsBackend {
public:
    static constexpr unsigned kImpactMs = 35;
    static constexpr unsigned kVibrateMs = 400;

    // Null when SDL finds nothing that rumbles.
    static std::unique_ptr<SdlHapticsBackend> Open();
    ~SdlHapticsBackend() override;
    SdlHapticsBackend(const SdlHapticsBackend&) = delete;
    SdlHapticsBackend& operator=(const SdlHapticsBackend&) = delete;

    void MediumImpact() override;
    void Vibrate() override;
    std::string Name() const override { return name_; }
    // False once the device has been unplugged.
    bool Attached() const;

    struct PrivateTag {};
    SdlHapticsBackend(PrivateTag, _SDL_Haptic* haptic, _SDL_Joystick* joystick, int hapticIndex,
                      std::string name);

private:
    void Rumble(float strength, unsigned ms);

    _SDL_Haptic* haptic_;      // owned: closed in the destructor
    _SDL_Joystick* joystick_;  // owned likewise
    int hapticIndex_;
    std::string name_;
};

}  // namespace tb
