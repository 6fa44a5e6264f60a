#pragma once

#include <optional>
#include <string>

#include "platform/math/Vector3.h"

struct _SDL_Sensor;
struct _SDL_GameController;

namespace tb {

// The device's accelerometer through SDL: a sensor of the device itself (phones, tablets) or,
// on a desktop, a game controller's motion sensor. Readings are in g in the device's axes with
// gravity pointing down from the device (upright reads (0, -1, 0)), as InputSystem takes them;
// SDL's own point away from the earth, in m/s².
class SdlAccelerometer {
public:
    // Starts SDL's sensor and controller subsystems and opens the first accelerometer found.
    SdlAccelerometer();
    ~SdlAccelerometer();
    SdlAccelerometer(const SdlAccelerometer&) = delete;
    SdlAccelerometer& operator=(const SdlAccelerometer&) = delete;

    bool Available() const { return sensor_ != nullptr || controller_ != nullptr; }
    // What it reads from ("" when nothing), for the log.
    const std::string& Source() const { return source_; }
    // A controller came or went: lets go of one that was unplugged, and looks for one if it has
    // none. True when what it reads from changed.
    bool DevicesChanged();
    // The latest reading, or nothing without an accelerometer or when the read fails.
    std::optional<Vector3> Read() const;

private:
    void Open();
    void Close();

    bool started_ = false;
    _SDL_Sensor* sensor_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
    std::string source_;
};

}  // namespace tb
