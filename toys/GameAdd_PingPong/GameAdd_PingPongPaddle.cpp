/*
 * Compares the paddle's position with the one stored earlier and turns the paddle toward one of
 * two leans that Start prepares. It runs in LateUpdate, and a paddle that stands still keeps the
 * lean it has.
 */
#include "toys/GameAdd_PingPong/GameAdd_PingPongPaddle.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

namespace GameAdd_PingPong {

void GameAdd_PingPongPaddle::Start() {
    _quaterLeft = tb::Quaternion::AngleAxis(_angleRotate, tb::Vector3::forward());
    _quaterRight = tb::Quaternion::AngleAxis(-_angleRotate, tb::Vector3::forward());
    _previousPos = GetTransform().Position();
}

void GameAdd_PingPongPaddle::LateUpdate() {
    OnRotateWhenMove();
}

void GameAdd_PingPongPaddle::OnRotateWhenMove() {
    tb::Transform& t = GetTransform();
    const tb::Vector3 now = t.Position();
    const tb::Vector3 moved = now - _previousPos;
    if (std::fabs(moved.y) > std::fabs(moved.x)) return;
    if (moved.x != 0.0f) {
        const bool left = moved.x < 0.0f;
        const MoveDirection way = left ? MoveDirection::Left : MoveDirection::Right;
        if (_moveDirection != way) _timeLerp = 0;
        _moveDirection = way;
        // The weight grows only while the paddle moves sideways: at _extraTime 0.5 it reaches 0.5
        // after one second. Blending starts from the current rotation, so the lean closes in
        // sooner than the weight alone suggests.
        _timeLerp = tb::Mathf::Clamp01(_timeLerp + tb::Time::deltaTime() * _extraTime);
        t.SetRotation(tb::Quaternion::Lerp(t.Rotation(), left ? _quaterLeft : _quaterRight, _timeLerp));
    }
    _previousPos = now;
}

}  // namespace GameAdd_PingPong
