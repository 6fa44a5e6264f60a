#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/Touch.h"
#include "toys/kit/FingerReader.h"
#include "toys/kit/Spray.h"

namespace tb {
class AudioClip;
class AudioSource;
class Collider;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace tb

namespace FireExti {

// The extinguisher's nozzle. While any finger is down it sprays (mist and hiss) and the first
// finger's drag moves it, a thousandth of a unit a pixel, inside its area. Every physics step a
// fire stays in the spray's trigger, its flames' start-size multiplier drops by 0.3 a second of
// physics; at 0 the fire is out, counted once: it is put to sleep at once (its colliders with
// it), so a second step in the frame or a second collider of the same fire finds nothing left
// to count before the fire is destroyed at the frame's end.
class MoveEx : public tb::Component {
public:
    static constexpr float kShrinkPerSecond = 0.3f;

    tb::Touch touch;
    float speedModifier = 0.001f;
    tb::Ref<tb::ParticleSystem> ps;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    tb::Ref<tb::AudioSource> soundEx;
    tb::Ref<tb::Text> CountFlameOffText;
    int CountFlameOff = 0;

    // Set in the scene (optional): a puff of steam where a fire goes out, emitted at its place by
    // one system of the scene, and the sizzle heard with it. The sizzle has a source of its own:
    // pausing the hiss would hold a one-shot of its source paused with it.
    tb::Ref<tb::ParticleSystem> steam;
    tb::Ref<tb::AudioSource> sizzleSource;
    std::shared_ptr<tb::AudioClip> sizzle;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerStay(tb::Collider& other) override;
    void DumpFields(nlohmann::json& out) const override;

    bool Spraying() const { return spray_.Emitting(); }

private:
    void PutOut(tb::SceneObject& fire);
    void ShowCount();

    toykit::FingerReader fingers_;
    toykit::Spray spray_;
};

}  // namespace FireExti
