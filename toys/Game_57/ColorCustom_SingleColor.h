#pragma once

#include "toys/Game_57/ColorCustom.h"

namespace Game_57 {

// One colour for every bubble.
class ColorCustom_SingleColor : public ColorCustom {
public:
    // Set in the scene.
    tb::Color _defaultColor = tb::Color::white();

    tb::Color OnGetColor() override { return _defaultColor; }
};

}  // namespace Game_57
