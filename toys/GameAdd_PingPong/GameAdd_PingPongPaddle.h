#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace GameAdd_PingPong {

// Leans a paddle into its sideways runs: tilted one way while it moves left, the other while it
// moves right, easing into the new lean each time the way changes.
class GameAdd_PingPongPaddle : public tb::Component {
public:
    // The way the paddle was last seen moving; not the ball's MoveDirection.
    enum class MoveDirection { Default = 0, Left = 1, Right = 2 };

    // Set in the scene.
    float _angleRotate = 15.0f;
    float _extraTime = 0.5f;

    tb::Quaternion _quaterLeft, _quaterRight;
    MoveDirection _moveDirection = MoveDirection::Default;
    float _timeLerp = 0;
    tb::Vector3 _previousPos;

    void OnRotateWhenMove();

    void Start() override;
    void LateUpdate() override;
};

}  // namespace GameAdd_PingPong
