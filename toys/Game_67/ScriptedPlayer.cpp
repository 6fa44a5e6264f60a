/*
 * Plays both scenes through the pointer, one move per call, mixing random moves with correct ones
 * so that rounds do get solved. Each function finds its controller, idles when there is none or it
 * takes no input, and otherwise performs a tap or a drag between screen points. Correct moves
 * compare the order of the children, which is the present arrangement, with the solved order. The
 * solved count is read before and after the move, and a rise goes into the player's tally.
 */
#include "toys/Game_67/ScriptedPlayer.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_67/ColorBox.h"
#include "toys/Game_67/ColorController.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Game_67/ColorSort.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_67 {

void ScriptedMove(toykit::ToyPlayer& p) {
    ColorSort* sort = tb::FindObjectOfType<ColorSort>();
    ColorBox* box = sort ? sort->Box() : nullptr;
    // The order of the tests matters: box is null when there is no controller, and isOnPlay and
    // Slots are read only after both pointers are known.
    if (!sort || !box || !sort->isOnPlay || box->Slots().empty()) {
        p.Idle();
        return;
    }
    tb::Transform* parent = box->_ColorPenil.Get();
    const int n = parent->ChildCount();
    const int before = sort->Solved();
    // Of the eight values, 0 resets, 1 taps, 2 and 3 make a random drag, and the other four make a
    // correct one.
    switch (p.Below(8)) {
        case 0:
            if (p.TryClick("ToyCanvas/Tray/Reset")) ++p.tally["resets"];
            break;
        case 1:
            p.hand.Tap(p.hand.ScreenPointOf(parent->GetChild(p.Below(n))->Owner()));
            break;
        case 2:
        case 3: {
            // Anywhere along the tin.
            tb::Transform* pencil = parent->GetChild(p.Below(n));
            const tb::Vector3 to = box->Slots()[static_cast<size_t>(p.Below(n))];
            p.Stroke(p.hand.ScreenPointOf(pencil->Owner()), p.hand.ScreenPointOf(to));
            ++p.tally["pencils moved"];
            break;
        }
        default: {
            // The first place that holds the wrong pencil gets the right one.
            for (int i = 0; i < n; ++i) {
                // A pencil's name is its solved place and its child index is its present one. With
                // children named 2, 0, 1, place 0 holds "2", so pencil "0" is dragged to slot 0.
                if (parent->GetChild(i)->Owner().Name() == std::to_string(i)) continue;
                tb::Transform* right = parent->Find(std::to_string(i));
                if (!right) break;
                p.Stroke(p.hand.ScreenPointOf(right->Owner()),
                         p.hand.ScreenPointOf(box->Slots()[static_cast<size_t>(i)]));
                ++p.tally["pencils moved"];
                // Leaves only the search loop: one pencil per move, and the pause after the loop
                // still follows.
                break;
            }
            p.hand.StepSeconds(0.25f);
        }
    }
    if (sort->Solved() > before) ++p.tally["tins solved"];
}

void ScriptedStripMove(toykit::ToyPlayer& p) {
    ColorController* c = tb::FindObjectOfType<ColorController>();
    if (!c || !c->InputOn() || c->colorItems.empty()) {
        p.Idle();
        return;
    }
    tb::Transform& strip = c->GetTransform();
    const int n = strip.ChildCount();
    const int before = c->number;
    if (p.Chance(0.25f)) {
        tb::Transform* from = strip.GetChild(p.Below(n));
        tb::Transform* to = strip.GetChild(p.Below(n));
        p.hand.Drag(p.hand.ScreenPointOf(from->Owner()), p.hand.ScreenPointOf(to->Owner()), 6 + p.Below(12));
    } else {
        // The first place that holds the wrong swatch gets the right one, dropped just left of
        // what stands there.
        for (int i = 0; i < n; ++i) {
            ColorItem* right = c->colorItems[static_cast<size_t>(i)].Get();
            // colorItems is in solved order and the strip's children are in present order, so the
            // place is right when both give the same transform.
            if (!right || strip.GetChild(i) == &right->GetTransform()) continue;
            const tb::Vector2 at = p.hand.ScreenPointOf(strip.GetChild(i)->Owner());
            p.hand.Drag(p.hand.ScreenPointOf(right->Owner()), at - tb::Vector2(20.0f, 0.0f), 8 + p.Below(10));
            break;
        }
    }
    ++p.tally["swatches moved"];
    p.hand.StepSeconds(0.2f);
    if (c->number > before) ++p.tally["strips solved"];
}

}  // namespace Game_67
