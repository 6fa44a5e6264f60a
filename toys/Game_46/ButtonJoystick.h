#pragma once

#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/tween/TweenHandle.h"
#include "toys/Game_46/CubeControl.h"

namespace tb {
class AudioClip;
}

namespace Game_46 {

// A joystick: held, it leans toward the finger (it faces the point under the pointer 3.5 units
// nearer the camera than itself); let go, it snaps back with a thunk and a tap.
class ButtonJoystick : public CubeControl {
public:
    static constexpr float kReturnSeconds = 0.1f;
    static constexpr float kAimNearer = 3.5f;

    // Set in the scene.
    std::shared_ptr<tb::AudioClip> clip;

    bool Following() const { return following_; }

    void Start() override;
    void Update() override;
    void Action() override;
    void DeAction() override;

private:
    // The release and "DeAction" both come for one let-go, in either order: it returns once.
    void LetGo();

    tb::Quaternion start_ = tb::Quaternion::identity();
    bool following_ = false;
    tb::TweenHandle back_;
};

}  // namespace Game_46
