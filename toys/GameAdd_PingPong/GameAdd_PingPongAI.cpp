/*
 * Follows the ball sideways with a smoothed move each frame, and launches it back when it enters
 * the trigger. Following needs the transform that Start takes from _ball; returning the ball does
 * not, since it works from the collider that came in. The launch borrows its speeds from the
 * player's component, so both sides hit with the same settings.
 */
#include "toys/GameAdd_PingPong/GameAdd_PingPongAI.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPong.h"
#include "toys/GameAdd_PingPong/GameAdd_PingPongBall.h"

namespace GameAdd_PingPong {

void GameAdd_PingPongAI::Start() {
    if (GameAdd_PingPongBall* ball = _ball.Get()) _transformBall = &ball->GetTransform();
}

void GameAdd_PingPongAI::LateUpdate() {
    OnUpdateMove();
}

void GameAdd_PingPongAI::OnUpdateMove() {
    const tb::Transform* ball = _transformBall.Get();
    if (!ball) return;
    tb::Transform& own = GetTransform();
    const tb::Vector3 at = own.Position();
    // Only x follows the ball, held within the range: with _rangeX 6, a ball at x = 8 draws the
    // paddle to 6.
    const tb::Vector3 target(std::clamp(ball->Position().x, -_rangeX, _rangeX), at.y, at.z);
    own.SetPosition(tb::Vector3::SmoothDamp(at, target, _velocityChange, _timeChangePosition,
                                            tb::Mathf::Infinity, tb::Time::deltaTime()));
}

void GameAdd_PingPongAI::OnTriggerEnter(tb::Collider& other) {
    if (!other.Owner().CompareTag("Ball")) return;
    GameAdd_PingPongBall* ball = other.GetComponentInParent<GameAdd_PingPongBall>();
    if (ball && !ball->InPlayOrServe()) return;
    OnAddVelocity(other.GetComponentInParent<tb::Rigidbody>());
}

void GameAdd_PingPongAI::OnAddVelocity(tb::Rigidbody* rigid) {
    if (!rigid) return;
    std::vector<tb::Transform*> targets;
    // Empty references are dropped first, so the random pick below cannot land on one.
    for (const tb::Ref<tb::Transform>& t : _transformTarget)
        if (t) targets.push_back(t.Get());
    if (targets.empty()) {
        tb::LogOnce("GameAdd_PingPongAI.noTargets", tb::LogLevel::Error,
                    "GameAdd_PingPongAI: no return targets; the ball is sent straight back down the table");
    }
    rigid->SetIsKinematic(false);
    const tb::Vector3 at = GetTransform().Position();
    // The fallback mirrors z and keeps x: from (3, 2, 10) the aim is (3, 0, -10), straight down
    // the table.
    const tb::Vector3 target =
        targets.empty() ? tb::Vector3(at.x, 0.0f, -at.z)
                        : targets[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(targets.size())))]
                              ->Position();
    // Height is left out of the direction, so the horizontal speed is exactly force and the
    // vertical exactly up, wherever the target lies.
    const tb::Vector3 flat(target.x - at.x, 0.0f, target.z - at.z);
    const tb::Vector3 u = flat.Magnitude() < 0.00001f ? tb::Vector3() : flat.Normalized();
    // These stand in only when there is no player instance; otherwise its values are read afresh
    // at each hit.
    float force = 13.0f, up = 8.5f;
    if (const GameAdd_PingPong* player = GameAdd_PingPong::Instance()) {
        force = player->Force;
        up = player->UpForce;
    }
    rigid->SetVelocity(u * force + tb::Vector3::up() * up);
}

}  // namespace GameAdd_PingPong
