#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace TSoapSlasher {

// The table under the bars: a soft tick when a loose block lands on it, as loud as it lands, no
// more than one in a short while however many land at once.
class SoapTable : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> source;
    std::shared_ptr<tb::AudioClip> tick;
    // Slower landings make no sound.
    float minSpeed = 0.25f;
    float minInterval = 0.05f;

    int Ticks() const { return ticks_; }
    void OnCollisionEnter(const tb::Collision& collision) override;

private:
    double lastTick_ = -1.0;
    int ticks_ = 0;
};

}  // namespace TSoapSlasher
