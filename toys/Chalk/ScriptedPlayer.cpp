/*
 * Plays one random move per call, through the same presses and clicks a player would make. Points
 * and choices come from the ToyPlayer's generator, and finished strokes are counted in its tally
 * under "strokes".
 */
#include "toys/Chalk/ScriptedPlayer.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "toys/Chalk/Scene.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Chalk {

namespace {

// A point on the slate, drawn from the player's generator.
tb::Vector2 OnSlate(toykit::ToyPlayer& p) {
    // Without a slate the move still gets a point, just not one tied to the board.
    const tb::SceneObject* slate = tb::FindObject("Chalkboard/Slate");
    if (!slate) return p.AnyPoint();
    // Stopping at 0.48 of the size instead of 0.5 keeps points off the rim: x stays within 2.38 of
    // the centre, where the edge is at 2.48.
    const tb::Vector3 local(p.Between(-0.48f, 0.48f) * kSlateWidth, p.Between(-0.48f, 0.48f) * kSlateHeight,
                            0.0f);
    return p.hand.ScreenPointOf(slate->GetTransform().TransformPoint(local));
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    // Repeated cases act as weights: three values of nine draw a line, and 7 and 8 fall through to
    // a rest.
    switch (p.Below(9)) {
        case 0:
        case 1:
        case 2:
            p.Stroke(OnSlate(p), OnSlate(p));
            ++p.tally["strokes"];
            break;
        case 3: {
            // A scribble: one press wandering about.
            tb::Vector2 at = OnSlate(p);
            p.hand.PressAt(at);
            const int turns = 2 + p.Below(12);
            // Each target is picked near the last one, so the 2 to 13 drags form a connected path.
            for (int i = 0; i < turns; ++i) p.hand.DragTo(at = p.Near(at, 60.0f));
            p.hand.Release();
            ++p.tally["strokes"];
            break;
        }
        case 4:
            p.Click("ChalkCanvas/Tray/Swatch_" + std::to_string(p.Below(6)) + "/Color");
            break;
        case 5:
            p.Click(p.Chance(0.5f) ? "ChalkCanvas/Tray/Sponge" : "ChalkCanvas/Tray/Chalk");
            break;
        case 6:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

}  // namespace Chalk
