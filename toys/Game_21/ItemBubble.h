#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace tb {
class AudioClip;
}

namespace Game_21 {

// A charge's icon over the bubble that set it off: it rocks while it waits, plays the charge's
// sound, then bursts (grows and fades) and goes back to its pool.
class ItemBubble : public tb::Component {
public:
    // Set in the scene.
    std::shared_ptr<tb::AudioClip> _audio;
    float _timeDelayPlayAudio = 0.5f;
    float _timeEffect = 0.4f;

    // From appearing to the burst: when the charge goes off.
    float Delay() const { return _timeDelayPlayAudio + _timeEffect; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Burst();
    void Done();
};

}  // namespace Game_21
