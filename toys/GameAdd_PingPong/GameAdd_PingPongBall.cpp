#include "toys/GameAdd_PingPong/GameAdd_PingPongBall.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace GameAdd_PingPong {

void GameAdd_PingPongBall::Start() {
    if (!_rigid) _rigid = GetComponent<tb::Rigidbody>();
    OnReset();
    WriteScore();
}

void GameAdd_PingPongBall::OnDisable() {
    CancelTimedCalls("OnReset");
}

void GameAdd_PingPongBall::OnReset() {
    // A serve brought early (the rest guard) must not be taken back by a point's pending one.
    CancelTimedCalls("OnReset");
    // The serve always hangs: a ball still moving when it is brought back (a paddle touched it
    // while it waited after a point) would fall from the serve and score again.
    if (tb::Rigidbody* rigid = _rigid.Get()) {
        rigid->SetVelocity({});
        rigid->SetAngularVelocity({});
        rigid->SetIsKinematic(true);
        rigid->SetPosition(_posDefault);
    } else {
        GetTransform().SetPosition(_posDefault);
    }
    moveDirection = MoveDirection::Default;
    isCol = false;
    pointTold_ = false;
    stillFor_ = 0;
}

GameAdd_PingPongBall::Phase GameAdd_PingPongBall::CurrentPhase() const {
    if (pointTold_) return Phase::Point;
    const tb::Rigidbody* rigid = _rigid.Get();
    return rigid && !rigid->IsKinematic() ? Phase::Play : Phase::Serve;
}

void GameAdd_PingPongBall::OnPlayAudio(const std::shared_ptr<tb::AudioClip>& clip) {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), clip);
}

std::string GameAdd_PingPongBall::ScoreLine() const {
    return "<color=white>" + std::to_string(_scorePlayer) + "</color> : " + std::to_string(_scoreAI);
}

void GameAdd_PingPongBall::WriteScore() {
    if (tb::Text* label = _txtScore.Get()) label->SetText(ScoreLine());
}

void GameAdd_PingPongBall::OnTriggerEnter(tb::Collider& other) {
    if (!other.Owner().CompareTag(_tagRaccheta) || pointTold_) return;
    const std::string& name = other.Owner().Name();
    bool changed = false;
    if (name.find("Player") != std::string::npos && moveDirection != MoveDirection::AI) {
        moveDirection = MoveDirection::AI;
        changed = true;
    } else if (name.find("AI") != std::string::npos && moveDirection != MoveDirection::Player) {
        moveDirection = MoveDirection::Player;
        changed = true;
    }
    if (!changed) return;
    // A hit starts the count afresh: only what the ball touches after it counts.
    isCol = false;
    stillFor_ = 0;
    OnPlayAudio(_audioPingPong_Paddle);
}

void GameAdd_PingPongBall::OnCollisionEnter(const tb::Collision& collision) {
    const tb::Rigidbody* rigid = _rigid.Get();
    if (!rigid || rigid->IsKinematic() || pointTold_) return;
    const tb::Collider* other = collision.collider.Get();
    if (!other) return;
    if (!other->Owner().CompareTag(_tagScore)) {
        isCol = true;
        OnPlayAudio(_audioPingPong_Ground);
        return;
    }
    const bool aiZone = other->Owner().Name().find("AI") != std::string::npos;
    if (aiZone) {
        Score(!(!isCol && moveDirection == MoveDirection::AI));
    } else {
        Score(!isCol && moveDirection == MoveDirection::Player);
    }
}

void GameAdd_PingPongBall::Score(bool player) {
    if (player) {
        ++_scorePlayer;
        OnPlayAudio(_audioWin);
    } else {
        ++_scoreAI;
        OnPlayAudio(_audioLose);
    }
    WriteScore();
    if (tb::Rigidbody* rigid = _rigid.Get()) {
        rigid->SetVelocity({});
        rigid->SetIsKinematic(true);
    }
    toykit::ToyFeedback::HapticTap();
    pointTold_ = true;
    CancelTimedCalls("OnReset");
    CallLater("OnReset", kResetDelay, toykit::Weak(this, &GameAdd_PingPongBall::OnReset));
}

void GameAdd_PingPongBall::FixedUpdate() {
    tb::Rigidbody* rigid = _rigid.Get();
    if (!rigid || rigid->IsKinematic() || pointTold_) return;
    // The engine sleeps bodies that move slowly for a while; a sleeping ball would hang in the air
    // after a soft touch, so it is kept awake while in play.
    rigid->WakeUp();
    if (rigid->Velocity().Magnitude() < kRestSpeed) {
        stillFor_ += tb::Time::deltaTime();
        if (stillFor_ >= kRestSeconds) {
            tb::LogInfo("GameAdd_PingPongBall: the ball came to rest in play; served again without a point");
            OnReset();
        }
    } else {
        stillFor_ = 0;
    }
}

void GameAdd_PingPongBall::DumpFields(nlohmann::json& out) const {
    out["moveDirection"] = static_cast<int>(moveDirection);
    out["isCol"] = isCol;
    out["_scorePlayer"] = _scorePlayer;
    out["_scoreAI"] = _scoreAI;
    out["phase"] = static_cast<int>(CurrentPhase());
}

}  // namespace GameAdd_PingPong
