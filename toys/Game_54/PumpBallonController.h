#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace tb

namespace Game_54 {

// A hand pump blowing up a balloon. Each tap on the scene works it once: the handle goes down and
// back up, the balloon gives a little and then swells, 0.12 bigger a stroke. Grown past half its
// full size it bursts with a bang, a tap and a shower of rubber bits, and a small balloon of a
// random colour takes its place. Taps during a stroke are ignored.
class PumpBallonController : public tb::Component {
public:
    static constexpr float kSqueeze = 0.03f;
    static constexpr float kSqueezeSeconds = 0.35f;
    static constexpr float kSwell = 0.15f;
    static constexpr float kSwellSeconds = 0.45f;
    static constexpr float kHandleSeconds = 0.5f;
    static constexpr float kBurstAbove = 0.5f;
    static constexpr float kNewBalloon = 0.15f;

    // Set in the scene.
    std::shared_ptr<tb::AudioClip> audioClipPump;
    std::shared_ptr<tb::AudioClip> audioClipBroken;
    tb::Ref<tb::AudioSource> audioSource;
    // World positions of the pump handle, up and pushed down.
    tb::Vector3 posStart;
    tb::Vector3 posEnd;
    tb::Ref<tb::Transform> _handPump;
    tb::Ref<tb::SpriteRenderer> _spriteRenderer;
    tb::Ref<tb::Transform> _ballonTrans;
    // May be absent.
    tb::Ref<tb::ParticleSystem> _parEffect;
    std::vector<std::shared_ptr<tb::Sprite>> sprites;
    // The rubber's colour of each picture, which the burst's bits take (optional).
    std::vector<tb::Color> colors;

    bool isChange = false;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    // Which of `sprites` the balloon shows (-1 before the first pick, or with none).
    int Picture() const { return picture_; }

private:
    void Stroke();
    void HandleDown();
    void Swollen();
    void Burst();
    void NewPicture();

    toykit::ScenePress press_;
    int picture_ = -1;
};

}  // namespace Game_54
