#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace tb {
class AudioClip;
}

namespace Game_65 {

// On each shreddable object and each of its pieces: inside the shredder's middle zone (a trigger
// tagged "Player"), a blade (a trigger tagged "Tool") that touches it shatters it there, and the
// first such shred of a round plays the demolition and has the shredder reset.
class ShredObject : public tb::Component {
public:
    std::shared_ptr<tb::AudioClip> _clipDemolition;
    bool isMiddle = false;

    void OnTriggerEnter(tb::Collider& other) override;
    void OnTriggerStay(tb::Collider& other) override;
    void OnTriggerExit(tb::Collider& other) override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_65
