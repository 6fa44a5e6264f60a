#include "toys/Game_63/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_63 {

namespace {

std::string Swatch(int k) {
    return "ToyCanvas/Swatches/Swatch_" + std::to_string(k) + "/Color";
}
int SwatchCount() {
    return static_cast<int>(toykit::ToyUi::SwatchColors().size());
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    auto bubble = [&p] {
        return p.PointOf("Sheet/Bubble_" + std::to_string(p.Below(6)) + "_" + std::to_string(p.Below(6)));
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.hand.Tap(bubble());
            break;
        case 2:
            p.Stroke(bubble(), bubble());
            break;
        case 3:
            p.hand.Tap(p.AnyPoint());
            break;
        case 4:
            p.Click(Swatch(p.Below(SwatchCount())));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_63
