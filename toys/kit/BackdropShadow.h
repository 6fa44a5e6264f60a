#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class SceneObject;
}

namespace toykit {

// The soft shadow a flat toy throws on the backdrop behind it (a quad from AddShadowQuad). It
// shows only while its caster does and narrows as the caster turns about the vertical axis, the
// way the caster's silhouette does, so a sheet seen edge-on throws a sliver, not its full shape.
class BackdropShadow : public tb::Component {
public:
    // Set in the scene.
    tb::Ref<tb::SceneObject> caster;

    void Start() override;
    void LateUpdate() override;

private:
    tb::Vector3 fullScale_;
};

}  // namespace toykit
