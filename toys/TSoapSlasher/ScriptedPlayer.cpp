#include "toys/TSoapSlasher/ScriptedPlayer.h"

#include "platform/engine/Transform.h"
#include "toys/TSoapSlasher/SwordController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace TSoapSlasher {

void ScriptedMove(toykit::ToyPlayer& p) {
    const SwordController* knife = SwordController::instance.Get();
    if (!knife) {
        p.Idle();
        return;
    }
    const tb::Vector3 k = knife->GetTransform().Position();
    auto at = [&p, &k](float dx, float z) { return p.hand.ScreenPointOf({k.x + dx, k.y, z}); };
    switch (p.Below(9)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Through the bar toward the player, drifting a little sideways, and back behind it.
            const float dx = p.Between(-0.25f, 0.25f);
            p.Stroke(at(0.0f, k.z), at(dx, SwordController::kReachNear));
            p.Stroke(at(dx, SwordController::kReachNear), at(dx, SwordController::kReachFar + 0.2f));
            ++p.tally["strokes"];
            break;
        }
        case 4:
            p.Stroke(at(0.0f, k.z), at(p.Between(-0.6f, 0.6f), k.z));
            break;
        case 5: {
            // From lying flat to held up at a slant, leaning a little to either side.
            const float lean = p.Between(0.0f, 1.0f), side = p.Between(-0.3f, 0.3f);
            p.hand.Tilt({side, -lean, -(1.0f - lean)});
            break;
        }
        case 6:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace TSoapSlasher
