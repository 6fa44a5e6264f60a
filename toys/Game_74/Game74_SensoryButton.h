#pragma once

#include <memory>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace tb

namespace Game_74 {

class IButtonSensory;

// The button board: the button under a held finger goes down, the one it leaves comes up, so a
// finger slid across the board plays its buttons one after another. Sliding off the board keeps
// the last one down until the finger lifts. No haptics.
class Game74_SensoryButton : public SingletonComponent<Game74_SensoryButton> {
public:
    // Set in the scene.
    tb::Ref<tb::AudioSource> _audioSource;
    tb::Ref<tb::Camera> _mainCamera;
    float _rangeCheck = 30.0f;
    int _layerCheck = 0;

    // The button held now, or none.
    IButtonSensory* CurrentButton() const;

    void Update() override;
    void PlayAudioEffect(const std::shared_ptr<tb::AudioClip>& audioClip);

    void DumpFields(nlohmann::json& out) const override;

private:
    // The held button's component, so a button that goes away is never called.
    tb::Ref<tb::Component> _currentBtn;
    bool pressOverUi_ = false;
};

}  // namespace Game_74
