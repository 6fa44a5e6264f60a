/*
 * Picks one random move per call: of five draws, two give a sideways swipe, and a vertical swipe,
 * a long run and a rest get one each. The tally keys are the milestone names the soak test asks
 * for, so they must be spelled alike in both places.
 */
#include "toys/Game_78/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_78 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    const tb::Vector2 from{screen.x * p.Between(0.2f, 0.8f), screen.y * p.Between(0.2f, 0.8f)};
    switch (p.Below(5)) {
        case 0:
        case 1: {
            const bool out = p.Chance(0.5f);
            // Negative is to the left, which draws the screw out. On a screen 540 wide the swipe
            // is 54 to 270 pixels long.
            const float dx = screen.x * p.Between(0.1f, 0.5f) * (out ? -1.0f : 1.0f);
            p.hand.Swipe(from, {from.x + dx, from.y + p.Between(-40.0f, 40.0f)}, p.Between(0.15f, 0.8f));
            ++p.tally[out ? "out" : "in"];
            break;
        }
        case 2:
            p.hand.Swipe(from, {from.x, from.y + p.Between(-300.0f, 300.0f)}, p.Between(0.1f, 0.4f));
            ++p.tally["vertical"];
            break;
        case 3:
            // Long enough to reach a stop and keep turning there.
            p.hand.Swipe({screen.x * 0.9f, from.y}, {screen.x * 0.1f, from.y}, 1.5f);
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_78
