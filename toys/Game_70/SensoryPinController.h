#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Texture;
class Transform;
}  // namespace tb

namespace Game_70 {

// A spinning top driven by a push plunger. A tap pushes the plunger down and up again with a
// click and a tap, and the push adds spin, which then slows by itself; a tap on the spinning top
// ("Item") stops it dead. Taps while a stroke is moving are ignored, so a flurry of taps adds
// spin once per stroke.
class SensoryPinController : public tb::Component {
public:
    // The plunger's local heights, out and pushed, and each half of a stroke.
    static constexpr float kRestY = 1.886989f;
    static constexpr float kPushedY = 1.7f;
    static constexpr float kStrokeSeconds = 0.1f;

    // Set in the scene.
    tb::Ref<tb::Transform> _btnTrans;
    tb::Ref<tb::Transform> _pinTrans;
    tb::Ref<tb::Transform> _mainTrans;
    tb::Ref<tb::AudioSource> _audioSource;
    std::shared_ptr<tb::AudioClip> _clipClick;
    tb::Ref<tb::Camera> _mainCamera;
    float rangeCheck = 100.0f;
    int layerMask = ~0;
    // Degrees per second; the slow-down in degrees per second per second.
    float _maxSpeed = 1080.0f;
    float _speedAdd = 360.0f;
    float _speedDegree = 180.0f;

    // The coil between the hub and the knob, and its length with the plunger out: it is squeezed
    // to wherever the knob is.
    tb::Ref<tb::Transform> spring;
    float springLength = 1.0f;

    bool isPin = false;
    float currentSpeed = 0.0f;

    // Bound to the texture buttons: the top's face takes `texture` on its own material.
    void OnChangeTexture(std::shared_ptr<tb::Texture> texture);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Stroke();
    void Pushed();

    toykit::ScenePress press_;
};

}  // namespace Game_70
