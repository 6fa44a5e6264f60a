#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class Camera;
class Rigidbody2D;
class Transform;
}  // namespace tb

namespace Game_27 {

// The flat board: tiles labelled in list order, and a tile under the finger drawn toward it, at
// `_speedMove` times its distance, however far the finger goes.
class NumberPuzzle2 : public tb::Component {
public:
    float _speedMove = 10.0f;
    tb::Ref<tb::Camera> _mainCamera;
    std::vector<tb::Ref<tb::Transform>> numberPuzzles;
    tb::Ref<tb::Rigidbody2D> _rigid2D_Control;

    void Start() override;
    void Update() override;

    void DumpFields(nlohmann::json& out) const override;

private:
    toykit::ScenePress press_;
};

}  // namespace Game_27
