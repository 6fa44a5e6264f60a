#include "toys/Game_64/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/Game_64/FidgetPopController.h"
#include "toys/Game_64/PopCon.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_64 {

namespace {

std::string Swatch(int k) {
    return "ToyCanvas/Swatches/Swatch_" + std::to_string(k) + "/Color";
}
int SwatchCount() {
    return static_cast<int>(toykit::ToyUi::SwatchColors().size());
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kShapes = {"Heart", "Star", "Circle", "Octopus"};
    auto bubble = [&p] {
        FidgetPopController* board = FidgetPopController::Instance();
        if (!board || board->poppops.empty()) return p.AnyPoint();
        const PopCon* pop = p.OneOf(board->poppops).Get();
        return pop ? p.hand.ScreenPointOf(pop->Owner()) : p.AnyPoint();
    };
    switch (p.Below(8)) {
        case 0:
        case 1:
            p.hand.Tap(bubble());
            break;
        case 2:
        case 3:
            p.Stroke(bubble(), bubble());
            break;
        case 4:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 5:
            p.Click("ToyCanvas/Shapes/Shape_" + p.OneOf(kShapes));
            break;
        case 6:
            p.Click(Swatch(p.Below(SwatchCount())));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_64
