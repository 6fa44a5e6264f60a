/*
 * Plays the wrap and the crushing room by random moves. A call to either move function draws one
 * number, and the number of cases that share a move sets how often it comes up; when there is
 * nothing to aim at, a move falls back to a random point or does nothing. RoomRest is a fixed
 * routine instead, which steps time itself.
 */
#include "toys/Game_21/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/Game_21/BrokenController.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/Game_21/CrushProp.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_21 {

void ScriptedMove(toykit::ToyPlayer& p) {
    static const std::vector<std::string> kSheets = {"Clear", "Mint", "Rose"};
    // Gives null when there is no controller or no bubble; `at` below turns that into a random
    // point, so strokes and taps need no check of their own.
    auto bubble = [&p]() -> Bubble* {
        BubbleController* c = BubbleController::Instance();
        return c && !c->bubbles.empty() ? p.OneOf(c->bubbles).Get() : nullptr;
    };
    auto at = [&p](const Bubble* b) { return b ? p.hand.ScreenPointOf(b->Owner()) : p.AnyPoint(); };
    switch (p.Below(8)) {
        case 0:
        case 1:
        case 2:
            p.Stroke(at(bubble()), at(bubble()));
            break;
        case 3:
            p.hand.Tap(at(bubble()));
            break;
        case 4:
            // Plant a charge under a bubble and pop it, so every kind goes off in a long play.
            if (Bubble* b = bubble(); b && !b->isDone) {
                // 1 + p.Below(4) runs from 1 to 4, so the zero type is not planted. The type has
                // to be set before the tap that pops the bubble.
                b->_currentType = static_cast<TypeBubble>(1 + p.Below(4));
                p.hand.Tap(at(b));
                ++p.tally["charges"];
            }
            break;
        case 5:
            p.Click("ToyCanvas/Sheets/Sheet_" + p.OneOf(kSheets));
            break;
        default:
            p.Idle();
    }
}

void ScriptedRoomMove(toykit::ToyPlayer& p) {
    const std::vector<CrushProp*> props = tb::FindObjectsOfType<CrushProp>();
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2:
            if (!props.empty()) {
                const CrushProp* prop = p.OneOf(props);
                p.hand.Tap(
                    p.hand.ScreenPointOf(prop->GetTransform().Position() + tb::Vector3(0.0f, 0.5f, 0.0f)));
                ++p.tally["crushes"];
            }
            break;
        case 3:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace Game_21

namespace Game_21 {

void RoomRest(toykit::ToyPlayer& p) {
    p.hand.StepSeconds(1.0f);
    for (CrushProp* prop : tb::FindObjectsOfType<CrushProp>()) {
        if (prop->Crushed()) continue;
        p.hand.Tap(p.hand.ScreenPointOf(prop->GetTransform().Position() + tb::Vector3(0.0f, 0.5f, 0.0f)));
    }
    // Waits out both the removal and the respawn delay, with half a second to spare, so the fresh
    // set is in place on return.
    p.hand.StepSeconds(BrokenController::kRespawnSeconds + CrushProp::kRemoveSeconds + 0.5f);
}

}  // namespace Game_21
