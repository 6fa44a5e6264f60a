/*
 * Plays one random move per call, drawn from the player's own random source: a button press, a
 * hold at one side, a tap or a rest. Each of the first two also counts itself in the tally, under
 * names the soak test lists as milestones.
 */
#include "toys/TFan/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace TFan {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    // Two cases each for buttons and swivels make them twice as likely as a tap or a rest.
    switch (p.Below(6)) {
        case 0:
        case 1: {
            const bool on = p.Chance(0.5f);
            p.hand.PressAt(p.PointOf(on ? "Fan/Buttons/fanOn" : "Fan/Buttons/fanOff"));
            // Held for 2 to 21 steps.
            p.hand.Step(2 + p.Below(20));
            p.hand.Release();
            // Counts the press even when the fan is already in that state. Renaming a key here
            // breaks the soak's milestones.
            ++p.tally[on ? "on presses" : "off presses"];
            break;
        }
        case 2:
        case 3: {
            // Held on one side of the middle band, the head turns that way.
            const float x = p.Chance(0.5f) ? p.Between(0.02f, 0.3f) : p.Between(0.7f, 0.98f);
            p.hand.PressAt({screen.x * x, screen.y * p.Between(0.3f, 0.7f)});
            p.hand.StepSeconds(p.Between(0.2f, 1.5f));
            p.hand.Release();
            ++p.tally["swivels"];
            break;
        }
        case 4:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace TFan
