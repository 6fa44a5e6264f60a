/*
 * Makes one random move on a random row, then waits briefly so that moves don't run together. Key
 * positions are read from the live scene on each move. The tally names must match the milestones
 * the soak test asks for.
 */
#include "toys/Game_Piano/ScriptedPlayer.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchPhase.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_Piano {

void ScriptedMove(toykit::ToyPlayer& p) {
    tb::SceneObject* row = tb::FindObject("PianoCanvas/Keyboard/Row_" + std::to_string(p.Below(2)));
    const int n = row ? row->GetTransform().ChildCount() : 0;
    // Without keys there is no index to draw, so the move is spent idling.
    if (n == 0) {
        p.Idle();
        return;
    }
    auto key = [&](int i) { return p.hand.ScreenPointOf(row->GetTransform().GetChild(i)->Owner()); };
    // Out of five, two are glides, one is a chord and two are single notes.
    switch (p.Below(5)) {
        case 0:
        case 1: {
            const tb::Vector2 a = key(p.Below(n)), b = key(p.Below(n));
            p.hand.Drag(a, b, 3 + p.Below(30));
            ++p.tally["glides"];
            break;
        }
        case 2: {
            // Two fingers down together, up together.
            const tb::Vector2 a = key(p.Below(n)), b = key(p.Below(n));
            p.hand.Touch({{1, tb::TouchPhase::Began, a}, {2, tb::TouchPhase::Began, b}});
            p.hand.StepSeconds(p.Between(0.1f, 0.4f));
            // Lifting both leaves no finger down for the next move.
            p.hand.Touch({{1, tb::TouchPhase::Ended, a}, {2, tb::TouchPhase::Ended, b}});
            ++p.tally["chords"];
            break;
        }
        default:
            p.hand.Tap(key(p.Below(n)));
            ++p.tally["notes"];
    }
    p.hand.StepSeconds(p.Between(0.05f, 0.3f));
}

}  // namespace Game_Piano
