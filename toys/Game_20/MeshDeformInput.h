#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/FingerReader.h"

namespace tb {
class AudioSource;
class Material;
class Texture2D;
}  // namespace tb

namespace Game_20 {

// The slime's controller: every finger pushes a dent into the slab under it, and a squish loop
// plays while a finger presses the slab. The texture buttons change the slime's look. The toy
// raises no stress event and plays no haptic.
class MeshDeformInput : public tb::Component {
public:
    // Set in the scene.
    float force = 10.0f;
    float forceOffset = 0.1f;
    std::shared_ptr<tb::Material> maSlime;
    tb::Ref<tb::AudioSource> _audio;

    // Bound to the texture buttons.
    void ChangeTexture(const std::shared_ptr<tb::Texture2D>& texture2D);

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void HandleFingers();

    toykit::FingerReader fingers_;
};

}  // namespace Game_20
