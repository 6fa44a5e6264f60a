#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
class Sprite;
class SpriteRenderer;
}  // namespace tb

namespace Quenlo::GameAdd::Game_10 {

// A flat switch that swaps its picture each time a finger is on it. A finger moving over it keeps
// flipping it, every frame.
class SwitchButton : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::SpriteRenderer> _sprite;
    std::shared_ptr<tb::Sprite> _Sprite_On;
    std::shared_ptr<tb::Sprite> _Sprite_Off;
    std::shared_ptr<tb::AudioClip> audioClip;
    // The toy's one-shot source (played only while sound is on).
    tb::Ref<tb::AudioSource> _audioSource;

    void Do_Action();
    bool IsShowingOn() const;

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Quenlo::GameAdd::Game_10
