/*
 * Makes one random move out of five equal chances: two for a single punch, one each for a flurry,
 * a tap anywhere and a rest.
 */
#include "toys/Boxing/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Boxing {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 pad = p.PointOf("Target/Pad/Centre");
    switch (p.Below(5)) {
        case 0:
        case 1:
            p.hand.Tap(p.Near(pad, 150.0f));
            p.hand.Step(10 + p.Below(30));
            // This key is the milestone the soak asks for.
            ++p.tally["punches"];
            break;
        case 2:
            // A flurry, faster than a recoil lasts.
            for (int i = 0, n = 3 + p.Below(4); i < n; ++i) {
                p.hand.Tap(p.Near(pad, 150.0f));
                p.hand.Step(4 + p.Below(6));
                ++p.tally["punches"];
            }
            break;
        case 3:
            // Not tallied, since the point may lie off the pad.
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(p.Below(20));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Boxing
