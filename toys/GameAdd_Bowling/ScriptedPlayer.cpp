/*
 * Makes one random move per call on the bowling scene. One draw out of six chooses: half the draws
 * flick the ball, the others slide it sideways, tap somewhere or let time pass.
 */
#include "toys/GameAdd_Bowling/ScriptedPlayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "toys/GameAdd_Bowling/BowlingBall.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_Bowling {

namespace {

bool BallAtRest() {
    const tb::SceneObject* ball = tb::FindObject("Ball");
    const BowlingBall* b = ball ? ball->GetComponent<BowlingBall>() : nullptr;
    return b && b->_isCanDrag;
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 ball = p.PointOf("Ball");
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2: {
            // A flick up the lane, now and then aimed off to one side.
            const tb::Vector2 to = ball + tb::Vector2(p.Between(-90.0f, 90.0f), p.Between(40.0f, 420.0f));
            // Asked before the swipe, as the ball may be rolling after it. A flick at a ball that
            // cannot be dragged is still played, just not counted.
            if (BallAtRest()) ++p.tally["throws"];
            p.hand.Swipe(ball, to, p.Between(0.05f, 0.2f));
            break;
        }
        case 3:
            p.Stroke(ball, ball + tb::Vector2(p.Between(-180.0f, 180.0f), p.Between(-10.0f, 10.0f)));
            break;
        case 4:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.hand.StepSeconds(p.Between(0.5f, 2.5f));
    }
}

}  // namespace GameAdd_Bowling
