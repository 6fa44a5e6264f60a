/*
 * Makes one random move per call for an automated player: a single tap, a hurried pair, a held
 * press or a rest.
 */
#include "toys/Game_36/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_36 {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(6 + p.Below(20));
            ++p.tally["pen clicks"];
            break;
        case 2:
            // A second tap while the first click is still moving.
            p.hand.Tap(p.AnyPoint());
            // A gap of 0 to 3 steps, short enough to fall within a click.
            p.hand.Step(p.Below(4));
            p.hand.Tap(p.AnyPoint());
            // One click for two taps, as the pen ignores the second.
            ++p.tally["pen clicks"];
            break;
        case 3:
            p.Squeeze(p.AnyPoint(), 20.0f);
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_36
