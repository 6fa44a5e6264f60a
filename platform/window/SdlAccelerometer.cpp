/*
 * Picks one accelerometer through SDL and turns its readings into the game's units. The
 * constructor starts the SDL subsystems and looks for a source, DevicesChanged() looks again as
 * controllers come and go, and Read() polls whichever handle is set. If the subsystems do not
 * start, nothing is opened and Read() gives no value.
 */
#include "platform/window/SdlAccelerometer.h"

#include <SDL.h>

#include <cmath>

namespace tb {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER;

}  // namespace

SdlAccelerometer::SdlAccelerometer() {
    started_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (started_) Open();
}

SdlAccelerometer::~SdlAccelerometer() {
    Close();
    if (started_) SDL_QuitSubSystem(kSubsystems);
}

void SdlAccelerometer::Open() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // The first device sensor that opens wins; controllers are tried only when none does.
        if ((sensor_ = SDL_SensorOpen(i))) {
            const char* name = SDL_SensorGetName(sensor_);
            source_ = name ? name : "the device's accelerometer";
            return;
        }
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(i);
        if (!pad) continue;
        // SDL leaves a controller's sensors off until they are enabled, so a pad is kept only if
        // that succeeds; otherwise it is closed and the search goes on.
        if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) &&
            SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) == 0) {
            controller_ = pad;
            const char* name = SDL_GameControllerName(pad);
            source_ = name ? name : "a game controller";
            return;
        }
        SDL_GameControllerClose(pad);
    }
}

void SdlAccelerometer::Close() {
    if (sensor_) SDL_SensorClose(sensor_);
    if (controller_) SDL_GameControllerClose(controller_);
    sensor_ = nullptr;
    controller_ = nullptr;
    source_.clear();
}

bool SdlAccelerometer::DevicesChanged() {
    if (!started_) return false;
    // Copied first, because Close() clears source_ and Open() may set it anew.
    const std::string before = source_;
    if (controller_ && !SDL_GameControllerGetAttached(controller_)) Close();
    if (!Available()) Open();
    return source_ != before;
}

std::optional<Vector3> SdlAccelerometer::Read() const {
    float data[3] = {0.0f, 0.0f, 0.0f};
    int result = -1;
    if (sensor_) {
        result = SDL_SensorGetData(sensor_, data, 3);
    } else if (controller_) {
        result = SDL_GameControllerGetSensorData(controller_, SDL_SENSOR_ACCEL, data, 3);
    }
    // With no source open, result is still -1 and ends here too. For a device upright at rest,
    // 9.80665 on Y becomes -1 below.
    if (result != 0 || !std::isfinite(data[0]) || !std::isfinite(data[1]) || !std::isfinite(data[2]))
        return std::nullopt;
    // SDL points away from the earth (upright: +Y), in m/s²; the game wants gravity's direction in g.
    return Vector3{-data[0] / SDL_STANDARD_GRAVITY, -data[1] / SDL_STANDARD_GRAVITY,
                   -data[2] / SDL_STANDARD_GRAVITY};
}

}  // namespace tb
