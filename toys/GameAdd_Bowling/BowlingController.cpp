/*
 * Turns each press into a throw or a slide, and looks at the rack once a second. Update notes
 * where and when a press began; the release throws if it came soon enough and no slide had
 * started. `isCanThrow` gates both: it is handed to the rack's reset, whose callback sets it
 * again.
 */
#include "toys/GameAdd_Bowling/BowlingController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "toys/GameAdd_Bowling/BowlingBall.h"
#include "toys/GameAdd_Bowling/PinController.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace GameAdd_Bowling {

using tb::Vector3;

void BowlingController::Start() {
    instance.Set(this);
    started_ = true;
    rackCheck_ = StartRoutine(RackCheck());
}

void BowlingController::OnEnable() {
    // The check is stopped with the controller and picked up again when it comes back.
    if (started_ && !rackCheck_) rackCheck_ = StartRoutine(RackCheck());
}

void BowlingController::OnDisable() {
    StopRoutine(rackCheck_);
    // Emptied so that OnEnable sees that no check is running.
    rackCheck_ = {};
}

void BowlingController::OnDestroy() {
    instance.Clear(this);
}

tb::Routine BowlingController::RackCheck() {
    while (true) {
        co_await tb::Seconds(1.0f);
        if (PinController* rack = _pinController.Get()) {
            rack->OnReset(isCanThrow, toykit::Weak(this, [](BowlingController& c) { c.isCanThrow = true; }));
        }
    }
}

void BowlingController::Update() {
    // Runs even while throws are locked, so the press state stays current.
    press_.Update();
    if (!isCanThrow) return;
    const Vector3 p = press_.Position();
    if (press_.Down()) {
        _timeInput = tb::Time::time();
        _deltaInputVector = p;
    }
    if (press_.Up()) {
        if (tb::Time::time() - _timeInput < _maxTimeToDrag && !isDrag) OnDragItem(p - _deltaInputVector);
        isDrag = false;
    } else if (press_.Held()) {
        if (!isDrag) {
            const float dx = std::fabs(p.x - _deltaInputVector.x);
            const float dy = std::fabs(p.y - _deltaInputVector.y);
            // Once set, this lasts until the release, which then cannot throw. A swipe of (60, 80)
            // stays a throw, as it goes further up than sideways.
            if (dx > _rangeToChangeMoveBall && dx > dy) isDrag = true;
        } else if (BowlingBall* ball = _bowlingBall.Get()) {
            ball->OnMove();
        }
    }
}

Vector3 BowlingController::ThrowForce(Vector3 d) const {
    if (d.y <= 10.0f) return Vector3::zero();
    const float m = std::sqrt(d.x * d.x + d.y * d.y);
    const float ux = m > 0.00001f ? d.x / m : 0.0f;
    const float uy = m > 0.00001f ? d.y / m : 0.0f;
    // With the default speed of 2, a swipe of (60, 80) has length 100 and gives (120, 0, 160).
    // Length 15 counts as 20 and gives 40; 5000 counts as 500 and gives 1000.
    const float s = std::clamp(m, 20.0f, 500.0f) * _extendSpeed;
    // Screen right is across the lane (world x), screen up is down the lane (world z).
    return {ux * s, 0.0f, uy * s};
}

void BowlingController::OnDragItem(Vector3 inputVector) {
    const Vector3 force = ThrowForce(inputVector);
    // A zero force must not reach the ball, which would let go of its spot and count as thrown.
    if (force == Vector3::zero()) return;
    if (BowlingBall* ball = _bowlingBall.Get()) ball->OnDragBall(force);
}

void BowlingController::OnPlaySoundEffect(float) {
    toykit::ToyFeedback::PlayRandomOneShot(audioSource.Get(), _audioTriggerBall);
}

void BowlingController::DumpFields(nlohmann::json& out) const {
    out["isCanThrow"] = isCanThrow;
    out["isDrag"] = isDrag;
}

}  // namespace GameAdd_Bowling
