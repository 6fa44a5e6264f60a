/*
 * Makes one move per call, chosen by a random number: three of the five cases pull back from the
 * white ball and let go, one taps a random point, and the last lets time pass.
 */
#include "toys/Game_23/ScriptedPlayer.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/Game_23/WhiteBall.h"
#include "toys/kit/play/ToyPlayer.h"

namespace Game_23 {

namespace {

// Also false when the ball or its component is missing, so such a pull is not tallied.
bool WhiteStill() {
    const tb::SceneObject* white = tb::FindObject("WhiteBall");
    const WhiteBall* w = white ? white->GetComponent<WhiteBall>() : nullptr;
    return w && !w->IsMoving();
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2: {
            // A pull back from the ball in any direction, held a moment, let go.
            const tb::Vector2 ball = p.PointOf("WhiteBall");
            const float angle = p.Between(0.0f, 6.2831853f), length = p.Between(10.0f, 320.0f);
            const tb::Vector2 to = ball + tb::Vector2(std::cos(angle), std::sin(angle)) * length;
            // Asked before the press, because the release may set the ball rolling. A pull on a
            // moving ball is still played, but the controller refuses to aim it.
            if (WhiteStill()) ++p.tally["shots"];
            p.hand.PressAt(ball);
            // Eight equal steps, the last exactly on the end point: a pull of 320 moves 40 per
            // step.
            for (int i = 1; i <= 8; ++i)
                p.hand.DragTo(tb::Vector2::Lerp(ball, to, static_cast<float>(i) / 8.0f));
            p.hand.Step(1 + p.Below(20));
            p.hand.Release();
            break;
        }
        case 3:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.hand.StepSeconds(p.Between(0.5f, 3.0f));
    }
}

}  // namespace Game_23
