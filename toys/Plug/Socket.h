#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class Collider;
}

namespace Plug {

// One socket of the strip: where a plug of each kind sits once it is in. Its collider is what a
// plug's snapping ray finds, and is off while a plug is in.
class Socket : public tb::Component {
public:
    // Set in the template: from the socket to the seat of a plug of kind other than 1, and of kind 1.
    tb::Vector3 caculatorPlug{};
    tb::Vector3 caculatorPlug1{};

    tb::Vector3 posPlug;
    tb::Vector3 posPlugType1;
    bool pluged = false;
    tb::Ref<tb::Collider> col;

    void Start() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Plug
