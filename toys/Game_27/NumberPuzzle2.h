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

// The flat board: tiles numbered in order, a press on one drags it toward the finger in 2D,
// faster the further the finger is from it.
class NumberPuzzle2 : public tb::Component {
public:
    // Set in the scene.
    float _speedMove = 12.0f;
    tb::Ref<tb::Camera> _mainCamera;
    std::vector<tb::Ref<tb::Transform>> numberPuzzles;

    tb::Ref<tb::Rigidbody2D> _rigid2D_Control;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void DumpFields(nlohmann::json& out) const override;

private:
    toykit::ScenePress press_;
};

}  // namespace Game_27
