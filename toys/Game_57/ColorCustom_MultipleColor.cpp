/*
 * Hands out bubble colours in runs through a cursor of two numbers: the index of the run and how
 * many bubbles are left in it. OnReset puts the cursor on the first run and has to come before the
 * first OnGetColor, or that run lasts one bubble only.
 */
#include "toys/Game_57/ColorCustom_MultipleColor.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"

namespace Game_57 {

bool ColorCustom_MultipleColor::Usable() {
    if (!_Number.empty()) return true;
    if (!warned_) {
        warned_ = true;
        tb::LogError("Game_57: ", Owner().Path(),
                     " has no colour runs (_Number is empty); its bubbles stay white");
    }
    return false;
}

void ColorCustom_MultipleColor::OnReset() {
    number = 0;
    _currentNumber = Usable() ? _Number.front() : 0;
}

tb::Color ColorCustom_MultipleColor::OnGetColor() {
    if (!Usable()) return tb::Color::white();
    const tb::Color result = number >= 0 && number < static_cast<int>(_color.size())
                                 ? _color[static_cast<size_t>(number)]
                                 : tb::Color::white();
    _currentNumber -= 1;
    // With _Number {3, 2} the third call returns colour 0, brings the count to 0 and loads run 1
    // with 2. A run of zero still colours one bubble, because the count is tested after the colour
    // is taken.
    if (_currentNumber <= 0) {
        number += 1;
        _currentNumber = number < static_cast<int>(_Number.size()) ? _Number[static_cast<size_t>(number)] : 0;
    }
    return result;
}

void ColorCustom_MultipleColor::DumpFields(nlohmann::json& out) const {
    ColorCustom::DumpFields(out);
    out["number"] = number;
    out["_currentNumber"] = _currentNumber;
}

}  // namespace Game_57
