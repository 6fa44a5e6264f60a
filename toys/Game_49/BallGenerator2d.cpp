/*
 * Keeps the table's balls in two lists, one waiting and one in play. Awake makes the first ball
 * ahead of time and parks it; SpawnBall takes a waiting ball, or makes another when none is left,
 * then moves it to a spawn point and hands it to the physics.
 */
#include "toys/Game_49/BallGenerator2d.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "toys/Game_49/Ball2d.h"

namespace Game_49 {

void BallGenerator2d::Awake() {
    Instance.Set(this);
    if (Ball2d* ball = MakeBall()) ballFreeList.emplace_back(ball);
}

void BallGenerator2d::OnDestroy() {
    Instance.Clear(this);
}

// Returns null after logging when the template is unset or carries no Ball2d; in the second case
// the useless copy is destroyed first, so it does not linger in the scene.
Ball2d* BallGenerator2d::MakeBall() {
    if (!ballTemplate) {
        tb::LogError("BallGenerator2d: no ball template; the table has no ball");
        return nullptr;
    }
    tb::SceneObject* object = ballTemplate.Instantiate(kParked, tb::Quaternion::identity(), &GetTransform());
    Ball2d* ball = object ? object->GetComponent<Ball2d>() : nullptr;
    if (!ball) {
        tb::LogError("BallGenerator2d: the ball template has no Ball2d");
        if (object) tb::Destroy(object);
        return nullptr;
    }
    // Kinematic, so gravity does not pull the ball away while it waits.
    if (tb::Rigidbody2D* body = ball->rb.Get()) {
        body->SetIsKinematic(true);
        body->SetPosition({kParked.x, kParked.y});
    }
    return ball;
}

void BallGenerator2d::SpawnBall() {
    Ball2d* ball = nullptr;
    // A waiting entry may refer to a ball that is gone, so entries are dropped from the front
    // until a live one turns up.
    while (!ballFreeList.empty() && !ball) {
        ball = ballFreeList.front().Get();
        ballFreeList.erase(ballFreeList.begin());
    }
    if (!ball) ball = MakeBall();
    if (!ball) return;
    ballInGameList.emplace_back(ball);

    tb::Vector3 at = GetTransform().Position();
    std::vector<tb::Transform*> points;
    // Unset points are left out before the draw, so it can land only on a usable one.
    for (const tb::Ref<tb::Transform>& p : spawnPoints)
        if (p) points.push_back(p.Get());
    if (points.empty()) {
        tb::LogError("BallGenerator2d: no spawn points; the ball starts at the generator");
    } else {
        at = points[static_cast<size_t>(tb::Random::Range(0, static_cast<int>(points.size())))]->Position();
    }
    if (tb::Rigidbody2D* body = ball->rb.Get()) {
        body->SetPosition({at.x, at.y});
        body->SetIsKinematic(false);
        body->SetVelocity({});
    }
    // Until this is set, Ball2d ignores the drain's trigger.
    ball->isAlive = true;
}

void BallGenerator2d::DumpFields(nlohmann::json& out) const {
    out["ballFreeList"] = ballFreeList.size();
    out["ballInGameList"] = ballInGameList.size();
}

}  // namespace Game_49
