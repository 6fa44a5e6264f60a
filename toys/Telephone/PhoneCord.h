#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Transform;
}

namespace Telephone {

// The coiled cord from the phone's side to the handset: a coil one unit long along its object's
// +z, stretched from where it is to `end` after everything has moved each frame.
class PhoneCord : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> end;

    void LateUpdate() override;
};

}  // namespace Telephone
