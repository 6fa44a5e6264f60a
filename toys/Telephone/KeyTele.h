#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioSource;
}

namespace Telephone {

// A key of the keypad: pressed, it clicks, dips and comes back up in half a second and types its
// character on the display. A key still moving takes no press.
class KeyTele : public tb::Component {
public:
    static constexpr float kTravel = 0.07f;
    static constexpr float kHalfSeconds = 0.25f;

    // Set in the scene.
    std::string ContentKey;

    bool isTypeing = false;
    // The key's own source, with its click as its clip.
    tb::Ref<tb::AudioSource> sound;

    void Start() override;
    void OnMouseDown() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Telephone
