#include "platform/window/DeviceMotion.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/window/SdlKeyMap.h"

namespace tb {

DeviceMotion::DeviceMotion() {
    SaySource();
}

void DeviceMotion::SaySource() const {
    if (FromSensor()) {
        LogInfo("Window: tilt and shake from ", accelerometer_.Source());
    } else {
        LogInfo("Window: no accelerometer; the arrow keys tilt the device and Space shakes it");
    }
}

void DeviceMotion::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) keys_.OnKey(KeyCodeFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus send no release here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) keys_.ReleaseAll();
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            if (accelerometer_.DevicesChanged()) {
                lastSensor_.reset();
                SaySource();
            }
            break;
        default:
            break;
    }
}

void DeviceMotion::Pump(InputSystem& input, float unscaledDeltaTime) {
    if (FromSensor()) {
        const std::optional<Vector3> reading = accelerometer_.Read();
        if (!reading) return;
        const Vector3 v = *reading;
        // A sensor just switched on reads all zeros until its first sample; no device at rest
        // reads that, so it is not passed on.
        if (v.SqrMagnitude() < 1e-6f) return;
        if (lastSensor_ && v.x == lastSensor_->x && v.y == lastSensor_->y && v.z == lastSensor_->z) return;
        lastSensor_ = v;
        input.FeedAcceleration(v);
        return;
    }
    if (const std::optional<Vector3> reading = keys_.Step(unscaledDeltaTime))
        input.FeedAcceleration(*reading);
}

}  // namespace tb
