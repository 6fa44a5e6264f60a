#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace toykit {

// Engine-wide settings a toy may change for itself (3D and 2D gravity, which 3D layers collide,
// the time scale) go back to
// what they were when the toy began, once it is disabled or destroyed, whatever it did to them:
// the next toy, the home menu and the ads' game clock must not inherit a toy's slow motion or
// sideways gravity. The listener volume is then set from the sound switch, never from a value
// kept from the start, which would undo a switch the player turned inside the toy.
//
// It records when it is added, so add it first in the toy's builder, before anything there sets
// gravity or time, on an object that lives as long as the toy (the controller's).
class GlobalStateGuard : public tb::Component {
public:
    GlobalStateGuard();
    ~GlobalStateGuard() override;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Puts the recorded values back now (and the listener from the switch).
    void Restore() const;

    tb::Vector3 RecordedGravity() const { return gravity_; }
    tb::Vector2 RecordedGravity2D() const { return gravity2D_; }
    float RecordedTimeScale() const { return timeScale_; }

private:
    void RestoreWorld() const;

    tb::Vector3 gravity_;
    tb::Vector2 gravity2D_;
    // Bit b of row a: layers a and b collide.
    std::array<uint32_t, 32> layers_;
    float timeScale_ = 1.0f;
    bool awoken_ = false;
};

}  // namespace toykit
