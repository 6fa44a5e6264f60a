#include "toys/GameAdd_PingPong/ScriptedPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongBall.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_PingPong {

namespace {

GameAdd_PingPongBall* Ball() {
    return tb::FindObjectOfType<GameAdd_PingPongBall>();
}

// Where the finger goes to meet the ball: on it, a touch to one side.
tb::Vector2 OnBall(toykit::ToyPlayer& p, float miss) {
    const GameAdd_PingPongBall* ball = Ball();
    if (!ball) return p.AnyPoint();
    return p.hand.ScreenPointOf(ball->GetTransform().Position()) + tb::Vector2(p.Between(-miss, miss), 0.0f);
}

}  // namespace

void ScriptedMove(toykit::ToyPlayer& p) {
    switch (p.Below(6)) {
        case 0:
        case 1:
        case 2: {
            // A rally: after the ball until it has been hit back and forth a while.
            p.hand.PressAt(OnBall(p, 20.0f));
            const int frames = 60 + p.Below(240);
            const float miss = p.Between(0.0f, 60.0f);
            for (int i = 0; i < frames && !p.hand.Stopped(); ++i) {
                const GameAdd_PingPongBall* ball = Ball();
                const bool wasComing = ball && ball->moveDirection != GameAdd_PingPongBall::MoveDirection::AI;
                p.hand.DragTo(OnBall(p, miss));
                ball = Ball();
                if (wasComing && ball && ball->moveDirection == GameAdd_PingPongBall::MoveDirection::AI)
                    ++p.tally["hits"];
            }
            p.hand.Release();
            ++p.tally["rallies"];
            break;
        }
        case 3: {
            const tb::Vector2 size = p.hand.ScreenSize();
            p.Stroke({size.x * p.Between(-0.1f, 0.3f), size.y * 0.25f},
                     {size.x * p.Between(0.7f, 1.1f), size.y * 0.3f});
            break;
        }
        case 4:
            p.hand.Tap(p.AnyPoint());
            break;
        default:
            p.Idle();
    }
}

void RestQuietly(toykit::ToyPlayer& p) {
    // A point is told and the serve comes back within about four seconds of a ball in play.
    for (int frame = 0; frame < 900; ++frame) {
        const GameAdd_PingPongBall* ball = Ball();
        const tb::AudioSource* source = ball ? ball->_audioSource.Get() : nullptr;
        const bool ringing = source && source->IsPlaying();
        if (!ball || (ball->CurrentPhase() == GameAdd_PingPongBall::Phase::Serve && !ringing)) break;
        p.hand.Step(1);
    }
}

}  // namespace GameAdd_PingPong
