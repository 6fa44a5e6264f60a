#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/FingerReader.h"
#include "toys/kit/Spray.h"

namespace tb {
class AudioSource;
class ParticleSystem;
}  // namespace tb

namespace toykit {
class ToyCounter;
}

namespace FireExti {

// The extinguisher's nozzle. While any finger is down it sprays (the mist and the hiss), and
// the first finger's movement moves it, 0.001 a pixel, within its area. At every physics step
// a fire stays in the spray's trigger while spraying, the fire's start size shrinks by 0.3 a
// second; a fire that reaches 0 is put out once (marked out and its colliders off), destroyed
// and counted, and the controller told.
class MoveEx : public tb::Component {
public:
    static constexpr float kShrinkPerSecond = 0.3f;

    float speedModifier = 0.001f;
    tb::Ref<tb::ParticleSystem> ps;
    tb::Ref<tb::AudioSource> soundEx;
    tb::Ref<toykit::ToyCounter> CountFlameOffText;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int CountFlameOff = 0;

    void Start() override;
    void Update() override;
    void OnTriggerStay(tb::Collider& other) override;
    void DumpFields(nlohmann::json& out) const override;

    bool Spraying() const { return spray_.Emitting(); }

private:
    void PutOut(tb::SceneObject& fire);

    toykit::FingerReader fingers_;
    toykit::Spray spray_;
};

}  // namespace FireExti
