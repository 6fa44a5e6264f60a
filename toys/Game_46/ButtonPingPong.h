#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "toys/Game_46/CubeControl.h"

namespace Game_46 {

// A lever: held, its arm (the first child) points at where the finger is over a plane
// extendPosLook ahead of it, never more than _maxRangeLook off its straight-up line; let go, it
// springs back, in a time that grows with how far it leaned, and taps.
class ButtonPingPong : public CubeControl {
public:
    // Set in the scene.
    float extendPosLook = 2.0f;
    float _maxRangeLook = 1.0f;

    bool Following() const { return following_; }

    // Where the arm aims for the camera ray `ray`: its crossing of the plane through `p0` facing
    // `normal`, kept within `maxRange` of p0. A ray along the plane, or away from it, keeps `last`.
    static tb::Vector3 Aim(tb::Vector3 p0, tb::Vector3 normal, const tb::Ray& ray, float maxRange,
                           tb::Vector3 last);

    void Start() override;
    void Update() override;
    void Action() override;
    void DeAction() override;

private:
    tb::Quaternion start_ = tb::Quaternion::identity();
    tb::Vector3 aim_;
    bool following_ = false;
    tb::TweenHandle back_;
};

}  // namespace Game_46
