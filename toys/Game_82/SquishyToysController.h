#pragma once

#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/FingerReader.h"

namespace tb {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace tb

namespace Game_82 {

// The squishy scene's touch controller. Every finger on the toy's layer pushes the squishy under
// it and raises "OnStressOut" (two fingers, two events a frame); the newest finger turns the
// squishy about the vertical axis within a yaw of 160° to 200°. The squish loop plays while a
// finger presses a squishy, with a landing clip when it starts, a slip clip when the fingers
// leave it while still down, and a stop clip when the last finger lifts. The selection buttons
// swap the squishy shown, and each swap is reported to analytics.
class SquishyToysController : public SingletonComponent<SquishyToysController> {
public:
    static constexpr float kYawMin = 160.0f;
    static constexpr float kYawMax = 200.0f;

    // Set in the scene.
    tb::Ref<tb::SceneObject> _currentObj;
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;
    float force = 10.0f;
    float forceOffset = 0.1f;
    float speedRotate = 1.0f;
    tb::Ref<tb::AudioSource> _audio;
    tb::Ref<tb::AudioSource> _audioEffect;
    std::shared_ptr<tb::AudioClip> _auFingerIn;
    std::shared_ptr<tb::AudioClip> _auFingerOut;
    std::shared_ptr<tb::AudioClip> _auStop;

    int idTouch = -1;
    bool isRotate = false;
    tb::Vector3 _currentEuler;

    // Bound to the selection buttons.
    void OnClickChangeSquishy(tb::SceneObject* obj);
    void HandleInput();
    // Turns the squishy by a finger's motion in pixels since the last frame.
    void OnController(tb::Vector3 delta);
    // Plays the clip once on _audioEffect when sound is on.
    void PlayAudioEffect(const std::shared_ptr<tb::AudioClip>& audioClip);

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    toykit::FingerReader fingers_;
};

}  // namespace Game_82
