#include "toys/FireExti/ScriptedPlayer.h"

#include "platform/math/Vector2.h"
#include "toys/kit/play/ToyPlayer.h"

namespace FireExti {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    switch (p.Below(5)) {
        case 0:
        case 1: {
            // A slow sweep: the horn moves a thousandth of a unit a pixel, so it takes a long drag.
            const tb::Vector2 from = p.AnyPoint();
            const tb::Vector2 to{p.Between(0.05f, 0.95f) * screen.x, p.Between(0.1f, 0.9f) * screen.y};
            p.hand.Swipe(from, to, p.Between(0.8f, 2.5f));
            ++p.tally["sprays"];
            break;
        }
        case 2:
            // Held still on the fire the horn points at.
            p.hand.PressAt(p.AnyPoint());
            p.hand.StepSeconds(p.Between(0.5f, 2.0f));
            p.hand.Release();
            ++p.tally["sprays"];
            break;
        case 3:
            for (int i = 0, n = 2 + p.Below(3); i < n; ++i) {
                p.hand.Tap(p.AnyPoint());
                p.hand.Step(2 + p.Below(10));
            }
            break;
        default:
            p.Idle();
    }
}

}  // namespace FireExti
