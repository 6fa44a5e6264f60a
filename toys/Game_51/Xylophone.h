#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace Game_51 {

// One bar of a xylophone: its note, rung on its own source.
class Xylophone : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> _audioClip;

    // Rings the bar once, over whatever it is still ringing, when sound is on.
    void OnAction();
};

}  // namespace Game_51
