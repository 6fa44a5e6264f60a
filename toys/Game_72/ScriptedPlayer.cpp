/*
 * Makes one random move per call: a slow pull in two of the five cases, a fast sweep, a tap near a
 * side edge, or a rest. A drag finishes its press, moves and release within the call, so no finger
 * is left down for the next one.
 */
#include "toys/Game_72/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace Game_72 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    switch (p.Below(5)) {
        case 0:
        case 1: {
            // Grab the pull and draw it slowly to a new height, wandering a little sideways.
            const tb::Vector2 at = p.PointOf("Pull");
            const tb::Vector2 to{at.x + p.Between(-60.0f, 60.0f), screen.y * p.Between(0.1f, 0.95f)};
            p.hand.PressAt(at);
            const int frames = 30 + p.Below(60);
            for (int f = 1; f <= frames; ++f)
                p.hand.DragTo(at + (to - at) * (static_cast<float>(f) / static_cast<float>(frames)));
            p.hand.Release();
            // The soak test names this tally and "sweeps" as milestones, so the keys must match
            // there.
            ++p.tally["slow pulls"];
            break;
        }
        case 2: {
            // A fast sweep past an end.
            const tb::Vector2 at = p.PointOf("Pull");
            // Heads for the farther end and 50 beyond the screen, so the pull is driven into its
            // limit.
            const float toY = at.y > screen.y * 0.5f ? -50.0f : screen.y + 50.0f;
            p.hand.PressAt(at);
            const int frames = 6 + p.Below(8);
            for (int f = 1; f <= frames; ++f)
                p.hand.DragTo(
                    {at.x, at.y + (toY - at.y) * static_cast<float>(f) / static_cast<float>(frames)});
            p.hand.Release();
            ++p.tally["sweeps"];
            break;
        }
        case 3:
            p.hand.Tap({screen.x * (p.Chance(0.5f) ? 0.12f : 0.88f), screen.y * p.Between(0.2f, 0.8f)});
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_72
