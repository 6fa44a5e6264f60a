#include "toys/Game_54/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_54 {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2:
            // A stroke, then the rest of it (a burst comes every third).
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(62 + p.Below(20));
            ++p.tally["strokes"];
            break;
        case 3:
            // Taps while the handle is still moving.
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(5 + p.Below(20));
            p.hand.Tap(p.AnyPoint());
            break;
        case 4:
            p.Squeeze(p.AnyPoint(), 30.0f);
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_54
