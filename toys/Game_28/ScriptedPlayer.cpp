/*
 * Plays one random move per call for an automated player, driving a simulated hand through the
 * same presses a finger would make. The moves look up the live petals first, so a press lands
 * where a petal is now, and the tally counts what was tried. Nothing is kept here between calls.
 */
#include "toys/Game_28/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_28 {

namespace {

// The middle of a petal's body, where a finger would take it.
tb::Vector2 PointOn(toykit::ToyPlayer& p, const PetalScript& petal) {
    const tb::Transform& t = petal.GetTransform();
    return p.hand.ScreenPointOf(t.Position() + t.Forward() * 0.9f);
}

// Splits the flower's petals by `isDefault`: true gives those still attached, false the plucked
// ones. Dead references are skipped, and with no flower in the scene the list is empty, so callers
// check before picking one.
std::vector<PetalScript*> Petals(bool onFlower) {
    std::vector<PetalScript*> out;
    if (FlowerGame* flower = tb::FindObjectOfType<FlowerGame>()) {
        for (const auto& petal : flower->lstTrans) {
            if (PetalScript* s = petal.Get(); s && s->isDefault == onFlower) out.push_back(s);
        }
    }
    return out;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    // Three of the seven cases pluck, so plucking is the commonest move.
    switch (p.Below(7)) {
        case 0:
        case 1:
        case 2: {
            const std::vector<PetalScript*> petals = Petals(true);
            if (petals.empty()) {
                // With nothing left to pluck the turn becomes a rest, which gives petals time to
                // grow back.
                p.hand.StepSeconds(p.Between(0.3f, 1.5f));
                break;
            }
            const tb::Vector2 at = PointOn(p, *p.OneOf(petals));
            p.hand.PressAt(at);
            p.hand.Step(1 + p.Below(12));
            p.hand.Release();
            ++p.tally["plucks"];
            break;
        }
        case 3: {
            const std::vector<PetalScript*> fallen = Petals(false);
            if (fallen.empty()) break;
            p.hand.PressAt(PointOn(p, *p.OneOf(fallen)));
            p.hand.Step(1 + p.Below(40));
            p.hand.Release();
            ++p.tally["regrabs"];
            break;
        }
        case 4:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 5:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.hand.StepSeconds(p.Between(0.4f, 2.5f));
    }
    // Assigned, not added, because `Regrowths()` is already a running total.
    if (const FlowerGame* flower = tb::FindObjectOfType<FlowerGame>(); flower && flower->Regrowths() > 0)
        p.tally["regrown"] = flower->Regrowths();
}

}  // namespace Game_28
