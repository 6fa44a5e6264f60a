/*
 * Draws one of five numbers: two give a stroke, one a run of two to four taps, one a squeeze and
 * one a rest. Moves that burst are tallied under the name the soak test takes as its milestone.
 */
#include "toys/Game_13/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_13 {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            ++p.tally["bursts"];
            break;
        case 2:
            // A few quick taps in a row.
            for (int i = 0, n = 2 + p.Below(3); i < n; ++i) {
                p.hand.Tap(p.AnyPoint());
                p.hand.Step(p.Below(10));
                ++p.tally["bursts"];
            }
            break;
        case 3:
            p.Squeeze(p.AnyPoint(), 60.0f);
            ++p.tally["bursts"];
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_13
