/*
 * Makes one random move per call: a flick from the penalty spot for three of the five draws, a tap
 * for one and a rest for the last. The spot is projected to the screen on each call, so the moves
 * follow the camera.
 */
#include "toys/GameAdd_Football/ScriptedPlayer.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "toys/GameAdd_Football/GameController.h"
#include "toys/GameAdd_Football/PitchLayout.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_Football {

void ScriptedMove(toykit::ToyPlayer& p) {
    const tb::Vector2 spot = p.hand.ScreenPointOf(tb::Vector3(0.0f, Layout::kBallRadius, 0.0f));
    switch (p.Below(5)) {
        case 0:
        case 1:
        case 2: {
            // A flick from the ball at any angle, quick or slow.
            const float angle = p.Between(-2.6f, 2.6f), length = p.Between(40.0f, 260.0f);
            // The angle is measured from straight up: 0 flicks upwards, while 2.6 gives (0.52,
            // -0.86), down and to the right.
            const tb::Vector2 to = spot + tb::Vector2(std::sin(angle), std::cos(angle)) * length;
            const GameController* c = GameController::Instance();
            // Counted before the swipe, because the swipe itself may change whether a kick is
            // allowed.
            if (c && c->isCanShoot) ++p.tally["kicks"];
            p.hand.Swipe(spot, to, p.Between(0.05f, 0.4f));
            break;
        }
        case 3:
            p.hand.Tap(p.Chance(0.5f) ? spot : p.AnyPoint());
            break;
        default:
            p.hand.StepSeconds(p.Between(0.4f, 2.0f));
    }
}

}  // namespace GameAdd_Football
