/*
 * Plays one random move per call. Three of the five draws go for a fish, one taps the water and
 * the last idles; apart from the idle, the moves end with a short random wait.
 */
#include "toys/Game_59/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_59/Fish.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_59 {

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2: {
            std::vector<Fish*> swimming = tb::FindObjectsOfType<Fish>();
            if (swimming.empty()) {
                p.hand.Step(20);
                break;
            }
            const Fish* fish = p.OneOf(swimming);
            // The point is read once, so the optional second tap lands on the same spot even if
            // the fish has moved.
            const tb::Vector2 at = p.hand.ScreenPointOf(fish->GetTransform().Position());
            p.hand.Tap(at);
            if (p.Chance(0.3f)) p.hand.Tap(at);  // again, at once
            p.hand.Step(p.Below(40));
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

}  // namespace Game_59
