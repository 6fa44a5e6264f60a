#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/Spray.h"

namespace tb {
class AudioSource;
class ParticleSystem;
}  // namespace tb

namespace BubbleGun {

// One toy bubble gun, on its collider: the finger down on it starts the motor's whirr, every
// held frame after that blows bubbles, and a first touch moving up or down tilts the gun about
// its own z by the touch's vertical movement in pixels times `rotationSpeed`. Lifting stops both.
// A mouse alone (no touch) blows bubbles without tilting the gun.
class BubbleGun : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::ParticleSystem> bubbleFx;
    float rotationSpeed = 0.5f;

    // The gun's own source, taken on its first frame.
    tb::Ref<tb::AudioSource> soundBubble;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // A gun swapped away mid-spray falls silent and stops blowing.
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    toykit::Spray spray_;
};

}  // namespace BubbleGun
