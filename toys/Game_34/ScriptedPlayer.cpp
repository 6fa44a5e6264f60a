/*
 * Makes one random move per call for an automated player: of the five equally likely draws, three
 * aim at a flying bulb, one taps a random point and one rests.
 */
#include "toys/Game_34/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_34/LightBulb.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_34 {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2: {
            // A tap on a bulb in the air, as a player aims at one.
            std::vector<LightBulb*> flying = tb::FindObjectsOfType<LightBulb>();
            // With no bulb in flight there is nothing for OneOf to choose, so the move becomes a
            // short wait.
            if (flying.empty()) {
                p.hand.Step(10);
                break;
            }
            const LightBulb* bulb = p.OneOf(flying);
            // The position is read and tapped with no step between, since the bulb keeps moving.
            p.hand.Tap(p.hand.ScreenPointOf(bulb->GetTransform().Position()));
            p.hand.Step(p.Below(30));
            // Counts only taps aimed at a bulb; the random taps below and the waits are left out.
            ++p.tally["taps"];
            break;
        }
        case 3:
            p.hand.Tap(p.AnyPoint());
            p.hand.Step(p.Below(20));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_34
