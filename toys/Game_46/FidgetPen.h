#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "toys/Game_46/CubeControl.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace Game_46 {

// A pen's clicker: each press moves the plunger to its other end, clicking when it gets there.
class FidgetPen : public CubeControl {
public:
    static constexpr float kMoveSeconds = 0.1f;

    // Set in the scene.
    tb::Vector3 posStart;
    tb::Vector3 posEnd;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    bool isOpen = true;

    void Action() override;

private:
    tb::TweenHandle motion_;
};

}  // namespace Game_46
