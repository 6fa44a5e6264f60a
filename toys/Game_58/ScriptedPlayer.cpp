/*
 * Picks one random move per call for the scripted player, aimed around the ball's current screen
 * point or at a button by its path.
 */
#include "toys/Game_58/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/kit/play/ToyPlayer.h"

namespace Game_58 {

void ScriptedMove(toykit::ToyPlayer& p) {
    // Must match the pattern names in Scene.cpp, since the button paths are built from them.
    static const std::vector<std::string> kSkins = {"Strawberry", "Mint", "Lavender", "Lemon"};
    const tb::Vector2 centre = p.PointOf("Ball");
    switch (p.Below(7)) {
        // Two cases share the squeeze, giving it twice the share of any other move.
        case 0:
        case 1:
            p.Squeeze(p.Near(centre, 120.0f), 60.0f);
            break;
        case 2:
            p.Stroke(p.Near(centre, 100.0f), p.AnyPoint());
            break;
        case 3:
            p.TwoFingers(p.Near(centre, 100.0f), p.Near(centre, 100.0f), 200.0f);
            break;
        case 4:
            p.Click("ToyCanvas/Buttons/Spin");
            break;
        case 5:
            p.Click("ToyCanvas/Buttons/Skin_" + p.OneOf(kSkins));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_58
