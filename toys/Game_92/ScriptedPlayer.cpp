/*
 * Makes one random move on the clipper per call, with single taps getting two of the five values
 * drawn. Only the tapping branches add to the tally.
 */
#include "toys/Game_92/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_92 {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
            p.hand.Tap(p.AnyPoint());
            ++p.tally["switches"];
            break;
        case 2:
            // Switched back before the slide has finished.
            p.hand.Tap(p.AnyPoint());
            // The draw can be zero, which puts no extra frames between the two taps.
            p.hand.Step(p.Below(6));
            p.hand.Tap(p.AnyPoint());
            p.tally["switches"] += 2;
            break;
        case 3:
            p.Squeeze(p.AnyPoint(), 30.0f);
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_92
