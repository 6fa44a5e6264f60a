#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioSource;
}
namespace toykit {
class PressTween;
}

namespace Keyboard {

// One key of the board: the pointer going down on it selects it and clicks its switch; while the
// pointer is held the selected key goes down to local y 0.12, and any release lets every key up
// to 0.2. Only the key under the finger when it went down is pressed, so a finger sliding on
// presses nothing more. The motion is the key's PressTween, one at a time.
class KeyboardTap : public tb::Component {
public:
    static constexpr float kUp = 0.2f;
    static constexpr float kDown = 0.12f;
    static constexpr float kSeconds = 0.2f;

    // The key's own source, taken on its first frame.
    tb::Ref<tb::AudioSource> soundTouch;
    bool isSelect = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Ref<toykit::PressTween> press_;
};

}  // namespace Keyboard
