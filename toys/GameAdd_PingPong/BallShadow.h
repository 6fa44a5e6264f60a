#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class MeshRenderer;
class Transform;
}  // namespace tb

namespace GameAdd_PingPong {

// A soft round shadow on the table straight under the ball: smaller and fainter the higher the
// ball flies, gone once the ball is off the table.
class BallShadow : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> ball;
    float surfaceY = 0;
    float halfWidth = 5;
    float halfLength = 9;
    float radius = 0.25f;

    void LateUpdate() override;
};

}  // namespace GameAdd_PingPong
