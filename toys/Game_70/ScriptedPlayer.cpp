/*
 * Plays one randomly drawn move per call on the toy's objects, found by their scene paths, and
 * tallies every move but the rests.
 */
#include "toys/Game_70/ScriptedPlayer.h"

#include <string>

#include "toys/Game_70/PinArt.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_70 {

void ScriptedMove(toykit::ToyPlayer& p) {
    // Two of the seven draws push the plunger, and 5 and 6 fall through to a rest.
    switch (p.Below(7)) {
        case 0:
        case 1:
            p.hand.Tap(p.PointOf("Base/Plunger"));
            p.hand.Step(8 + p.Below(20));
            ++p.tally["pushes"];
            break;
        case 2:
            // A burst faster than a stroke.
            for (int k = 0; k < 3; ++k) {
                // The three taps count as one push in the tally, however many strokes they start.
                p.hand.Tap(p.AnyPoint());
                p.hand.Step(p.Below(4));
            }
            ++p.tally["pushes"];
            break;
        case 3:
            p.hand.Tap(p.Near(p.PointOf("Base/Top"), 40.0f));
            p.hand.Step(10);
            ++p.tally["stops"];
            break;
        case 4: {
            const PinArt::Print print = PinArt::kPrints[static_cast<size_t>(p.Below(3))];
            p.Click("ToyCanvas/Prints/Print_" + std::string(PinArt::PrintName(print)));
            ++p.tally["clicks"];
            break;
        }
        default:
            p.Idle();
    }
}

}  // namespace Game_70
