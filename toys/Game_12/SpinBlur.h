#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"

namespace tb {
class Material;
}

namespace Game_12 {

class SpinnerController;

// The arms as the eye sees them whirring: rings of their colour fade in over them as the spinner
// speeds up, and out again as it slows. A picture only.
class SpinBlur : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<SpinnerController> spinner;
    // Rings of the blur, each with its colour at full speed.
    std::vector<std::shared_ptr<tb::Material>> rings;
    std::vector<tb::Color> colors;

    void LateUpdate() override;

private:
    float shown_ = -1.0f;
};

}  // namespace Game_12
