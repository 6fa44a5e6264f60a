#include "toys/Game_26/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_26 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 size = p.hand.ScreenSize();
    switch (p.Below(4)) {
        case 0:
        case 1:
            // Somewhere on the wall or the floor, below the hint at the top.
            p.hand.Tap({p.Between(0.08f, 0.92f) * size.x, p.Between(0.2f, 0.8f) * size.y});
            p.hand.StepSeconds(p.Between(0.1f, 0.6f));
            ++p.tally["throws"];
            break;
        case 2:
            // A quick run of taps, as fast as a finger goes.
            for (int i = 0; i < 3; ++i) {
                p.hand.Tap({p.Between(0.2f, 0.8f) * size.x, p.Between(0.35f, 0.75f) * size.y});
                p.hand.StepSeconds(p.Between(0.12f, 0.25f));
                ++p.tally["throws"];
            }
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_26
