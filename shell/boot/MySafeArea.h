#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class CanvasScaler;
}

// Fits its own rectangle into the device's safe area (notch above, home bar below), once, at its
// first frame: the insets in pixels become canvas units at the scale the canvas draws with. A
// later rotation or resolution change does not apply it again.
class MySafeArea : public tb::Component {
public:
    // The panel's own canvas's scaler, else the first one in the loaded scenes.
    tb::Ref<tb::CanvasScaler> canvasScaler;
    float bottomUnits = 0;
    float topUnits = 0;

    void Start() override;
    void DumpFields(nlohmann::json& out) const override;
};
