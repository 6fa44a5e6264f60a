#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class SceneObject;
}

namespace Game_64 {

// The soft shadow of one shape on the backdrop. It stays put while the shape turns (the shapes are
// symmetric, so their silhouettes do not change when they turn over) and shows only while its
// shape does.
class ShapeShadow : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::SceneObject> shape;

    void LateUpdate() override;
};

}  // namespace Game_64
