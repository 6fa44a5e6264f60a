#pragma once

#include <memory>
#include <string>

#include "platform/haptics/IHapticsBackend.h"

struct _SDL_Haptic;
struct _SDL_GameController;

namespace tb {

// Desktop haptics: a rumble on the first haptic device SDL finds, or else on the first game
// controller that can rumble. The medium impact is a short half-strength pulse, the vibration a
// longer full one.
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

    struct PrivateTag {};
    SdlHapticsBackend(PrivateTag, _SDL_Haptic* haptic, _SDL_GameController* controller, std::string name);

private:
    void Rumble(float strength, unsigned ms);

    _SDL_Haptic* haptic_;  // owned: closed in the destructor
    _SDL_GameController* controller_;
    std::string name_;
};

}  // namespace tb
