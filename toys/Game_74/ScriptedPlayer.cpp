/*
 * Plays one random move: of the draws 0 to 6, two tap a button, one presses it twice, two slide
 * between buttons, one clicks a tab and one rests.
 */
#include "toys/Game_74/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "toys/Game_74/Game74_ButtonChange.h"
#include "toys/Game_74/Game74_ButtonRotateParent.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_74 {

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kTabs = {"Buttons", "Keys", "Rockers"};
    // Gathered afresh for each move, as the base type so that one draw covers both kinds of
    // button.
    std::vector<tb::Component*> buttons;
    for (auto* b : tb::FindObjectsOfType<Game74_ButtonChange>()) buttons.push_back(b);
    for (auto* b : tb::FindObjectsOfType<Game74_ButtonRotateParent>()) buttons.push_back(b);
    // Draws again at each call, so the two ends of a stroke may fall on the same button.
    auto any = [&]() {
        return buttons.empty() ? p.AnyPoint() : p.hand.ScreenPointOf(p.OneOf(buttons)->Owner());
    };
    switch (p.Below(7)) {
        case 0:
        case 1:
            p.hand.Tap(any());
            break;
        case 2: {
            // Pressed again while it comes back up.
            const tb::Vector2 at = any();
            p.hand.Tap(at);
            p.hand.Step(p.Below(8));
            p.hand.Tap(at);
            break;
        }
        case 3:
        case 4:
            p.Stroke(any(), any());
            break;
        case 5:
            p.Click("ToyCanvas/Tabs/Tab_" + p.OneOf(kTabs));
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_74
