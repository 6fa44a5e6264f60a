/*
 * Makes one move per call, drawn from seven numbers: two drag, two tap a toy, and one each goes to
 * the button, a tap anywhere and a rest.
 */
#include "toys/MirrorGlass/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/kit/play/ToyPlayer.h"

namespace MirrorGlass {

void ScriptedMove(toykit::ToyPlayer& p) {
    // These must match the names BuildRoom() gives to Toy().
    static const std::vector<std::string> kToys = {"Top", "Blocks", "Ball", "Plant"};
    switch (p.Below(7)) {
        case 0:
        case 1:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 2:
        case 3:
            p.hand.Tap(p.PointOf(p.OneOf(kToys)));
            break;
        case 4:
            p.Click("ToyCanvas/Tray/Ripple");
            break;
        case 5:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace MirrorGlass
