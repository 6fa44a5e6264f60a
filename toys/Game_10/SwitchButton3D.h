#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "toys/Game_10/ButtonState.h"

namespace tb {
class AudioClip;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace tb

namespace Quenlo::GameAdd::Game_10 {

// A switch whose lever flips between two poses and toggles its lamp. A press flips it once: it
// flips again only after that press is let go and the flip is over.
class SwitchButton3D : public tb::Component {
public:
    static constexpr float kFlipSeconds = 0.1f;

    // Set in the scene.
    std::shared_ptr<tb::AudioClip> audioChangeClip;
    ButtonState stateOn;
    ButtonState stateOff;
    tb::Ref<tb::SceneObject> pointLight;
    tb::Ref<tb::Transform> trans;
    bool isOn = false;
    // The toy's one-shot source (played only while sound is on).
    tb::Ref<tb::AudioSource> _audioSource;

    void Do_Action(int fingerId);
    void Do_EndAction(int fingerId);

    bool IsOn() const { return isOn; }
    bool IsChanging() const { return isChange; }
    int Flips() const { return flips_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Routine Flip(ButtonState target);
    void Pose(const ButtonState& state) const;
    void Land(const ButtonState& target);

    ButtonState nowState;
    bool isChange = false;
    bool isChecking = false;
    int indexTouch = -1;
    int flips_ = 0;
};

}  // namespace Quenlo::GameAdd::Game_10
