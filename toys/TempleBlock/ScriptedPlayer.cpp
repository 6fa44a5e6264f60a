/*
 * Makes one random move per call, picked by a draw of five values of which two mean a single
 * strike, and tallies the moves the soak looks for.
 */
#include "toys/TempleBlock/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace TempleBlock {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(10 + p.Below(40));
            // The soak lists this key and "turns" as milestones, so renaming either means changing
            // both places.
            ++p.tally["strikes"];
            break;
        case 2:
            // A second tap while the mallet is still swinging.
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(2 + p.Below(10));
            p.hand.Tap(p.AnyPoint());
            break;
        case 3: {
            const tb::Vector2 from = p.AnyPoint();
            const tb::Vector2 to(from.x + p.Between(-300.0f, 300.0f), from.y + p.Between(-40.0f, 40.0f));
            p.hand.Swipe(from, to, p.Between(0.15f, 0.6f));
            ++p.tally["turns"];
            break;
        }
        default:
            p.Idle();
    }
}

}  // namespace TempleBlock
