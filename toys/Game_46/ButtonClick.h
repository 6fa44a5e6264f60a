#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "toys/Game_46/CubeControl.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace Game_46 {

enum class ButtonType { Change = 0, Rotate = 1 };

// A push button that latches in and out along its local x (Change), or a knob that clicks round
// 30 degrees a press (Rotate). Presses while it moves are refused.
class ButtonClick : public CubeControl {
public:
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kTurnStep = 30.0f;

    // Set in the scene.
    ButtonType buttonType = ButtonType::Change;
    // Its own source (a ratchet loop for a knob), or none: the shared one plays audioClip.
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    bool isOpen = true;
    // Local x pressed in, and out (where an open button starts).
    float _default = -1.35f;
    float _destination = -1.414882f;

    void Action() override;
    bool Moving() const { return motion_.IsActive(); }

private:
    void Change();
    void Turn();

    tb::TweenHandle motion_;
};

}  // namespace Game_46
