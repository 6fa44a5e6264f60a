#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/FingerReader.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
class Collider;
class Transform;
}  // namespace tb

namespace Quenlo::GameAdd::Game_10 {

// A push button that stays down while the finger that pressed it stays on it: sliding off its
// bounds or lifting the finger lets it up.
class ButtonHold : public tb::Component {
public:
    static constexpr float kMoveSeconds = 0.15f;

    // Set in the scene.
    tb::Ref<tb::Transform> _tranControl;
    float _YLocalAxisEnd = 0.0f;
    std::shared_ptr<tb::AudioClip> _audioClick;
    std::shared_ptr<tb::AudioClip> _audioEnd;
    tb::Ref<tb::Collider> _collider;
    // The toy's one-shot source (played only while sound is on).
    tb::Ref<tb::AudioSource> _audioSource;

    void Do_Action(int fingerId);
    void Do_EndAction(int fingerId);

    bool IsOnHold() const { return isOnHold; }
    int IndexTouch() const { return indexTouch; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Release();
    void MoveCap(float y);

    float _YLocalAxisStart = 0.0f;
    tb::Ref<tb::Camera> _mainCamera;
    bool isOnHold = false;
    int indexTouch = -1;
    toykit::FingerReader fingers_;
};

}  // namespace Quenlo::GameAdd::Game_10
