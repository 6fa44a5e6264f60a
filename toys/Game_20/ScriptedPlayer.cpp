/*
 * Plays one random move of the slime toy per call, choosing between presses on the slab, a texture
 * button and a rest.
 */
#include "toys/Game_20/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_20 {

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kSlimes = {"Bubblegum", "Lagoon", "Matcha", "Galaxy"};
    // The ranges stay on the flat top, inside half-sizes 1.05 and 0.80, and y 0.2 is its height;
    // TransformPoint then applies the dish's scale. Without a slab, any point will do.
    auto onTop = [&p] {
        tb::SceneObject* slab = tb::FindObject("Dish/Slime");
        if (!slab) return p.AnyPoint();
        return p.hand.ScreenPointOf(
            slab->GetTransform().TransformPoint({p.Between(-0.8f, 0.8f), 0.2f, p.Between(-0.5f, 0.5f)}));
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Squeeze(onTop(), 60.0f);
            break;
        case 2:
            p.TwoFingers(onTop(), onTop(), 200.0f);
            break;
        case 3:
            p.Stroke(onTop(), p.AnyPoint());
            break;
        case 4:
            p.Click("ToyCanvas/Slimes/Slime_" + p.OneOf(kSlimes));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_20
