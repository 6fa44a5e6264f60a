#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace tb {
class Graphic;
}

namespace GameAdd_Fluid {

// Keeps a panel lamp in step with a switch, whichever way the switch was flipped (its button,
// a key, another panel).
class SwitchIndicator : public tb::Component {
public:
    std::function<bool()> read;
    tb::Ref<tb::Graphic> lamp;
    tb::Color onColor{0.45f, 0.90f, 0.62f, 1.0f};
    tb::Color offColor{1.0f, 1.0f, 1.0f, 0.18f};

    void Update() override;
};

}  // namespace GameAdd_Fluid
