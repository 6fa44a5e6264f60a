/*
 * Makes one weighted random move a call, so a long run of calls plays the toy with taps on bubbles
 * as the commonest move.
 */
#include "toys/Game_57/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "toys/Game_57/Bubble.h"
#include "toys/Game_57/BubbleController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_57 {

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kShapes = {"Star", "Heart", "Dinosaur", "Octopus"};
    // Looks the controller up on each call, since a shape button may have changed the bubbles;
    // with no controller, no bubbles or a dead reference it falls back to any point.
    auto bubble = [&p] {
        BubbleController* c = BubbleController::Instance();
        if (!c || c->_bubbles.empty()) return p.AnyPoint();
        const Bubble* b = p.OneOf(c->_bubbles).Get();
        return b ? p.hand.ScreenPointOf(b->Owner()) : p.AnyPoint();
    };
    // Of nine equal draws three tap, five make one other move each, and 8 rests.
    switch (p.Below(9)) {
        case 0:
        case 1:
        case 2:
            p.hand.Tap(bubble());
            break;
        case 3:
            p.Stroke(bubble(), bubble());
            break;
        case 4:
            p.TwoFingers(bubble(), bubble(), 10.0f);
            break;
        case 5:
            p.Click("ToyCanvas/Shapes/Shape_" + p.OneOf(kShapes));
            break;
        case 6:
            p.Click("ToyCanvas/Shapes/ButtonColors");
            break;
        case 7:
            p.ClickSwatch("ToyCanvas/Swatches");
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_57
