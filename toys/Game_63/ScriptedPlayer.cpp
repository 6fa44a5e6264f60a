/*
 * Plays one move by drawing a number from 0 to 5: two of the six go to a bubble tap, one each to a
 * stroke, free tap, swatch and rest.
 */
#include "toys/Game_63/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/kit/play/ToyPlayer.h"

namespace Game_63 {

void ScriptedMove(toykit::ToyPlayer& p) {
    auto bubble = [&p] {
        // Both draws stay within the sheet's default grid of 6 by 6.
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
            p.ClickSwatch("ToyCanvas/Swatches");
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_63
