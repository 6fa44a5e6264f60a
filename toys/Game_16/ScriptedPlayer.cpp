/*
 * Plays one random move a call on a random row, and counts drags and track presses together as
 * slider moves.
 */
#include "toys/Game_16/ScriptedPlayer.h"

#include <string>

#include "toys/kit/play/ToyPlayer.h"

namespace Game_16 {

void ScriptedMove(toykit::ToyPlayer& p) {
    const std::string row = "ToyCanvas/Panel/Row_" + std::to_string(p.Below(7));
    const tb::Vector2 screen = p.hand.ScreenSize();
    // Two of the five values drag a knob; a track press, a tap anywhere and a rest get one each.
    switch (p.Below(5)) {
        case 0:
        case 1: {
            const tb::Vector2 knob = p.PointOf(row + "/Slider/HandleArea/Handle");
            // Keeps the knob's own height, so the stroke runs level.
            p.Stroke(knob, {screen.x * p.Between(0.25f, 0.95f), knob.y});
            ++p.tally["slider moves"];
            break;
        }
        case 2: {
            const tb::Vector2 track = p.PointOf(row + "/Slider");
            p.hand.Tap({track.x + screen.x * p.Between(-0.3f, 0.3f), track.y});
            ++p.tally["slider moves"];
            break;
        }
        case 3:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_16
