#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace tb {
class Material;
}

namespace TFan {

class FanController;

// The blades as the eye sees them spinning: as the fan speeds up they fade into a pale disc, and
// come back as it slows. A picture only; the blades turn as ever.
class BladeBlur : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<FanController> fan;
    std::shared_ptr<tb::Material> blades;
    std::shared_ptr<tb::Material> disc;
    tb::Color bladeColor;
    tb::Color discColor;

    void LateUpdate() override;

private:
    float shown_ = -1.0f;
};

}  // namespace TFan
