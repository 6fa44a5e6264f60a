#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class SceneObject;
}

namespace Game_64 {

// Shows which shape is out: the button of the shape on the board stands full size with a dot
// under it, the others sit back a little.
class ShapeButton : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::SceneObject> shape;
    tb::Ref<tb::SceneObject> mark;

    void LateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace Game_64
