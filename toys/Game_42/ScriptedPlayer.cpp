/*
 * Plays one random move of the hammer toy by tapping the screen, as a player would. It first
 * gathers the nails that are active and not yet done, then a roll picks a single blow, a full set
 * of blows, a tap at any point, or a rest. With no open nail, a roll for blows passes without a
 * tap or a tally.
 */
#include "toys/Game_42/ScriptedPlayer.h"

#include <vector>

#include "platform/engine/Transform.h"
#include "toys/Game_42/HammerController.h"
#include "toys/Game_42/Rusty.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_42 {

void ScriptedMove(toykit::ToyPlayer& p) {
    std::vector<Rusty*> open;
    if (HammerController* c = HammerController::Instance()) {
        for (const auto& r : c->_rusties) {
            if (r && r->Owner().ActiveSelf() && !r->isDone) open.push_back(r.Get());
        }
    }
    auto blow = [&p](const Rusty* nail) {
        p.hand.Tap(p.hand.ScreenPointOf(nail->GetTransform().Position()));
        p.hand.Step(8);
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            if (!open.empty()) {
                blow(p.OneOf(open));
                ++p.tally["blows"];
            }
            break;
        case 2:
        case 3:
            // Drive one nail home.
            if (!open.empty()) {
                const Rusty* nail = p.OneOf(open);
                // The nail is picked once, before the loop, so all the blows go to the same one.
                for (int k = 0; k < Rusty::kHits; ++k) blow(nail);
                ++p.tally["nails"];
            }
            break;
        case 4:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_42
