/*
 * Plays one random move per call, finding the bars through the controller so that it aims at
 * whichever xylophone is in front. It idles while a swap runs or when there are no bars; otherwise
 * it makes its move and lets a short random time pass.
 */
#include "toys/Game_51/ScriptedPlayer.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_51/XylophoneArt.h"
#include "toys/Game_51/XylophoneController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_51 {

void ScriptedMove(toykit::ToyPlayer& p) {
    XylophoneController* c = XylophoneController::Instance();
    tb::SceneObject* front = c ? c->_xylophoneCurrent.Get() : nullptr;
    tb::Transform* bars = front ? front->GetTransform().Find("Bars") : nullptr;
    if (!c || c->isChangeXyloPhone || !bars || bars->ChildCount() == 0) {
        p.Idle();
        return;
    }
    const int n = bars->ChildCount();
    auto bar = [&](int i) { return p.hand.ScreenPointOf(bars->GetChild(i)->Owner()); };
    switch (p.Below(6)) {
        case 0: {
            const auto styles = XylophoneArt::Styles();
            // Counts whenever TryClick succeeds, even for the xylophone already in front, which
            // the controller ignores.
            if (p.TryClick("ToyCanvas/Tray/Swap_" +
                           styles[static_cast<size_t>(p.Below(static_cast<int>(styles.size())))].name +
                           "/Color"))
                ++p.tally["swaps"];
            break;
        }
        case 1:
        case 2: {
            // A glissando, quick or slow, up or down.
            const bool up = p.Chance(0.5f);
            // Bars are built longest first, so going from 0 to n - 1 runs up the scale.
            p.hand.Drag(bar(up ? 0 : n - 1), bar(up ? n - 1 : 0), 3 + p.Below(40));
            ++p.tally["glides"];
            break;
        }
        default:
            p.hand.Tap(p.Near(bar(p.Below(n)), 12.0f));
            ++p.tally["notes"];
    }
    p.hand.StepSeconds(p.Between(0.05f, 0.3f));
}

}  // namespace Game_51
