#include "toys/GameAdd_StretchBall/ScriptedPlayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/GameAdd_StretchBall/GameAdd_StretchBall.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_StretchBall {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 ball = p.PointOf("Ball");
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2: {
            // A pull of a random length and way, held a moment, then let go.
            const tb::Vector2 to = p.Near(ball, p.Between(30.0f, 260.0f));
            p.hand.PressAt(ball);
            const int steps = 3 + p.Below(20);
            for (int i = 1; i <= steps; ++i) {
                p.hand.DragTo(tb::Vector2::Lerp(ball, to, static_cast<float>(i) / static_cast<float>(steps)));
            }
            p.hand.Step(p.Below(30));
            const tb::SceneObject* toy = tb::FindObject("StretchBallToy");
            const auto* controller = toy ? toy->GetComponent<GameAdd_StretchBall>() : nullptr;
            if (controller && controller->isStretch) ++p.tally["pulls"];
            p.hand.Release();
            break;
        }
        case 3:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            // Long enough for a flung ball to come to rest or glide home.
            p.hand.StepSeconds(p.Between(0.5f, 2.5f));
    }
}

}  // namespace GameAdd_StretchBall
