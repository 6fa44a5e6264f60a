/*
 * Makes one random move per call and keeps nothing between calls. Of eight equal draws, two tap a
 * bubble, two stroke between bubbles, and one each goes to a free stroke, a shape button, a swatch
 * and a rest.
 */
#include "toys/Game_64/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/Game_64/FidgetPopController.h"
#include "toys/Game_64/PopCon.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_64 {

void ScriptedMove(toykit::ToyPlayer& p) {
    // These must match the names in PopShapes(), from which the buttons' paths are made.
    static const std::vector<std::string> kShapes = {"Heart", "Star", "Circle", "Octopus"};
    // Falls back to any point on the screen when there is no board, no bubble or the chosen one is
    // gone.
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
            p.ClickSwatch("ToyCanvas/Swatches");
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_64
