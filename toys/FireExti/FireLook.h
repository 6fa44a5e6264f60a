#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class ParticleSystem;
class Transform;
}  // namespace tb

namespace FireExti {

// On a fire: its inner flame, smoke and glow follow the strength of its flames (the start-size
// multiplier of the fire's own particle system), so the whole fire dies down as it is sprayed,
// and the glow flickers.
class FireLook : public tb::Component {
public:
    // Set in the scene.
    std::vector<tb::Ref<tb::ParticleSystem>> followers;
    tb::Ref<tb::Transform> glow;

    void Awake() override;
    void LateUpdate() override;

private:
    tb::Ref<tb::ParticleSystem> flames_;
    tb::Vector3 glowScale_ = tb::Vector3::one();
    float phase_ = 0;
};

}  // namespace FireExti
