/*
 * Makes one randomly drawn move per call, with three of the six cases given to a plain tooth
 * press. Teeth are addressed by object name, so the names and the count of five must match
 * BuildScene.
 */
#include "toys/Game_50/ScriptedPlayer.h"

#include <string>

#include "toys/kit/play/ToyPlayer.h"

namespace Game_50 {

namespace {

std::string AnyTooth(toykit::ToyPlayer& p) {
    return "Croc/Teeth/Tooth_" + std::to_string(p.Below(5)) + "/Crown";
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2:
            p.hand.Tap(p.PointOf(AnyTooth(p)));
            p.hand.Step(10 + p.Below(30));
            // The soak test's "teeth" milestone; the double taps below are not tallied.
            ++p.tally["teeth"];
            break;
        case 3: {
            const tb::Vector2 at = p.PointOf(AnyTooth(p));
            p.hand.Tap(at);
            p.hand.Step(p.Below(6));
            p.hand.Tap(at);
            break;
        }
        case 4:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            // Long enough, now and then, for a game to end and start again.
            p.hand.StepSeconds(p.Between(0.5f, 3.5f));
    }
}

}  // namespace Game_50
