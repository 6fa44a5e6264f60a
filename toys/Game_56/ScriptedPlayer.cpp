/*
 * Draws one of six cases and plays it through the player's hand. Half of the cases sweep from one
 * side of the wall to the other, one strokes between two points, one taps, and the last rests;
 * sweeps and strokes share one tally.
 */
#include "toys/Game_56/ScriptedPlayer.h"

#include "platform/math/Vector2.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_56 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2: {
            // Across the wall, side to side and a little up or down.
            const float y = p.Between(0.2f, 0.8f) * screen.y;
            const float x = p.Chance(0.5f) ? 0.05f : 0.95f;
            p.hand.Swipe({x * screen.x, y}, {(1.0f - x) * screen.x, y + p.Between(-80.0f, 80.0f)},
                         p.Between(0.25f, 0.8f));
            ++p.tally["sweeps"];
            break;
        }
        case 3:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            ++p.tally["sweeps"];
            break;
        case 4:
            // The number of taps is drawn once, before the loop starts.
            for (int i = 0, n = 2 + p.Below(4); i < n; ++i) {
                p.hand.Tap(p.AnyPoint());
                p.hand.Step(p.Below(8));
            }
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_56
