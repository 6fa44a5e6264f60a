/*
 * Turns one number drawn from the player into a single gesture: a squeeze, two fingers at once, a
 * button click or a rest. Gestures aimed at the squishy ask the live controller where it is, so
 * they follow a change of squishy.
 */
#include "toys/Game_82/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "toys/Game_82/SquishyToysController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_82 {

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kModels = {"Cat", "Peach", "Dumpling", "Star"};
    // dx shifts the aim along world x from the squishy's position; with no controller or no
    // current squishy, it falls back to any point.
    auto onSquishy = [&p](float dx) {
        SquishyToysController* c = SquishyToysController::Instance();
        tb::SceneObject* current = c ? c->_currentObj.Get() : nullptr;
        if (!current) return p.AnyPoint();
        return p.hand.ScreenPointOf(current->GetTransform().Position() + tb::Vector3(dx, 0.0f, 0.0f));
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Squeeze(onSquishy(p.Between(-0.8f, 0.8f)), 40.0f);
            break;
        case 2:
            p.TwoFingers(onSquishy(-0.7f), onSquishy(0.7f), 300.0f);
            break;
        case 3:
            p.Squeeze(p.AnyPoint(), 80.0f);
            break;
        case 4:
            p.Click("ToyCanvas/Squishies/Button_" + p.OneOf(kModels));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_82
