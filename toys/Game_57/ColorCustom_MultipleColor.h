#pragma once

#include <vector>

#include "toys/Game_57/ColorCustom.h"

namespace Game_57 {

// Colours handed out in runs: _Number[k] bubbles in a row take _color[k]; past the last run, or
// past the last colour, white.
class ColorCustom_MultipleColor : public ColorCustom {
public:
    // Set in the scene.
    std::vector<tb::Color> _color;
    // Must not be empty; an empty list hands out white (and says so once).
    std::vector<int> _Number;

    int number = 0;
    int _currentNumber = 0;

    void OnReset() override;
    tb::Color OnGetColor() override;

    void DumpFields(nlohmann::json& out) const override;

private:
    bool Usable();
    bool warned_ = false;
};

}  // namespace Game_57
