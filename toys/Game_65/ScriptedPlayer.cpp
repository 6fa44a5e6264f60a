#include "toys/Game_65/ScriptedPlayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Game_65/ShreddingController.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_65 {

namespace {

// The object waiting on the pedestal (the container's child), or null.
tb::SceneObject* Waiting() {
    const ShreddingController* c = tb::FindObjectOfType<ShreddingController>();
    tb::SceneObject* parent = c ? c->_currentParent.Get() : nullptr;
    if (!parent || parent->GetTransform().ChildCount() == 0) return nullptr;
    return &parent->GetTransform().GetChild(0)->Owner();
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    tb::SceneObject* object = Waiting();
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2: {
            if (!object) {
                p.Idle();
                break;
            }
            // Up, across the mouth for a while, and let go: mostly over it, now and then beside it.
            const tb::Vector2 at = p.hand.ScreenPointOf(*object);
            p.hand.PressAt(at);
            p.hand.StepSeconds(0.3f);
            tb::Vector2 pointer = at;
            const int moves = 5 + p.Below(20);
            for (int i = 0; i < moves; ++i) {
                pointer += tb::Vector2(p.Between(-18.0f, 18.0f), p.Between(-14.0f, 14.0f));
                p.hand.DragTo(pointer);
            }
            p.hand.Release();
            p.hand.StepSeconds(p.Between(0.5f, 2.0f));
            ++p.tally["drops"];
            break;
        }
        case 3:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

void RestQuietly(toykit::ToyPlayer& p) {
    // A shred's reset comes 5 s after it began, a miss goes back to the pedestal within 4 s.
    p.hand.StepSeconds(6.0f);
}

}  // namespace Game_65
