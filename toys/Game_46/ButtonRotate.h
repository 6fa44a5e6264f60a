#pragma once

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/Game_46/CubeControl.h"
#include "toys/Game_46/DialStep.h"

namespace tb {
class AudioSource;
class Transform;
}  // namespace tb

namespace Game_46 {

// A rotary dial: held, it follows the finger round its centre (DialStep), turning its parent
// about the parent's local z, with a rolling loop while it moves.
class ButtonRotate : public CubeControl {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> pencilTr;
    tb::Ref<tb::AudioSource> audioSource;
    float wheelAngle = 0.0f;
    float direction = 1.0f;

    bool Held() const { return held_; }

    void Start() override;
    void Update() override;
    void Action() override;
    void DeAction() override;

protected:
    // What it turns round (its centre on screen is the dial's).
    virtual const tb::Transform* Pivot() const { return pencilTr.Get(); }
    // Puts the wheel's angle on the parent.
    virtual void ApplyAngle(tb::Transform& parent);

    tb::Vector3 startEuler_;

private:
    DialStep dial_;
    bool held_ = false;
    bool releasing_ = false;
};

}  // namespace Game_46
