#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class Transform;
}

// An orbit camera: a finger dragged sideways turns it about the vertical axis through the
// target; left alone it turns slowly by itself.
class CameraController : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::Transform> target;
    float speed_ = 2;
    bool isRotate = false;

    void Start() override;
    void Update() override;

private:
    tb::Ref<tb::Transform> _thisTrans;
};
