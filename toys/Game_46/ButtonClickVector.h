#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "toys/Game_46/ButtonClick.h"

namespace Game_46 {

// A slide switch between two local positions (Change), or a knob as ButtonClick's. A slide takes
// a press while it moves and heads for the other end from where it is.
class ButtonClickVector : public CubeControl {
public:
    // Set in the scene.
    ButtonType buttonType = ButtonType::Change;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    bool isOpen = true;
    tb::Vector3 _default;
    tb::Vector3 _destination;

    void Action() override;

private:
    tb::TweenHandle motion_;
};

}  // namespace Game_46
