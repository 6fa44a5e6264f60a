#include "toys/FireExti/ScriptedPlayer.h"

#include "toys/kit/play/ToyPlayer.h"

namespace FireExti {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 screen = p.hand.ScreenSize();
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2: {
            // Held down for a few seconds, the nozzle swept a few pixels a frame.
            tb::Vector2 at{screen.x * 0.5f, screen.y * 0.5f};
            p.hand.PressAt(at);
            const tb::Vector2 heading{p.Between(-6.0f, 6.0f), p.Between(-6.0f, 6.0f)};
            for (int i = 0, n = 120 + p.Below(120); i < n; ++i) {
                at = at + heading;
                if (at.x < 0.0f || at.x > screen.x || at.y < 0.0f || at.y > screen.y)
                    at = {screen.x * 0.5f, screen.y * 0.5f};
                p.hand.DragTo(at);
            }
            p.hand.Release();
            ++p.tally["sprays"];
            break;
        }
        case 3:
            p.Squeeze(p.AnyPoint(), 80.0f);
            ++p.tally["sprays"];
            break;
        default:
            p.Idle();
    }
}

}  // namespace FireExti
