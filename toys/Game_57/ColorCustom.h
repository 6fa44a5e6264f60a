#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace tb {
class Texture;
}

namespace Game_57 {

// How a shape colours its bubbles when it is shown or its own style comes back.
enum class PopItColor { Multiple = 0, Single = 1, Texture = 2 };

// The colouring of a shape, on its root. The base hands out white.
class ColorCustom : public tb::Component {
public:
    // Set in the scene.
    PopItColor _popItColor = PopItColor::Multiple;
    // The body texture of the shape's own style.
    std::shared_ptr<tb::Texture> _mainTexture;

    // Starts handing colours out from the first again.
    virtual void OnReset() {}
    // The colour of the next bubble.
    virtual tb::Color OnGetColor() { return tb::Color::white(); }

    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_57
