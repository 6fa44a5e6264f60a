#pragma once

#include <string>

namespace tb {

// Where haptics go: the phone's vibrator, a desktop rumble device, or nowhere.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;
    // The short, firm tap of a medium impact.
    virtual void MediumImpact() = 0;
    // The device's plain vibration.
    virtual void Vibrate() = 0;
    // For log lines: which device plays the haptics.
    virtual std::string Name() const = 0;
};

}  // namespace tb
