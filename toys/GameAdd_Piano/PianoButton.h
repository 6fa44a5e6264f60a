#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
class Transform;
}  // namespace tb

namespace GameAdd_Piano {

enum class PianoKeyState { idle = 0, hold = 1 };

// One key: it tilts down about its back edge and sings when a finger presses it or slides onto
// it, and tilts back when the finger slides off or lifts.
class PianoButton : public tb::Component {
public:
    // Set in the scene.
    float _timeAnim = 0.1f;
    tb::Vector3 _eulerEnd;
    std::shared_ptr<tb::AudioClip> _audioClipKey;

    void OnPlayKey();
    void OnIdleKey();
    PianoKeyState State() const { return _currentStateKey; }

    void Start() override;
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseUp() override;
    void OnMouseExit() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void TiltTo(tb::Quaternion pose);

    PianoKeyState _currentStateKey = PianoKeyState::idle;
    tb::Ref<tb::Transform> _tr;
    tb::Quaternion _quaterStart;
    tb::Quaternion _quaterEnd;
};

}  // namespace GameAdd_Piano
