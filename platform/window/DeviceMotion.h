#pragma once

#include <memory>
#include <optional>

#include "platform/math/Vector3.h"
#include "platform/window/SdlAccelerometer.h"
#include "platform/window/TiltKeys.h"

union SDL_Event;

namespace tb {

class InputSystem;

// Where a windowed game's tilt and shake come from: the accelerometer when there is one (the
// device's, else a game controller's), otherwise the arrow keys and Space (TiltKeys). Readings go
// to the input only when they change, so a script's `tilt` holds until something moves.
class DeviceMotion {
public:
    DeviceMotion();

    // Sees every window event: keys for the stand-in, controllers coming and going, focus lost.
    void OnEvent(const SDL_Event& event);
    // Once a frame, after the events: feeds this frame's reading if it changed.
    void Pump(InputSystem& input, float unscaledDeltaTime);

    bool FromSensor() const { return accelerometer_.Available(); }

private:
    void SaySource() const;

    SdlAccelerometer accelerometer_;
    TiltKeys keys_;
    std::optional<Vector3> lastSensor_;
};

}  // namespace tb
