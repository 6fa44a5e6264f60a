#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class Camera;
class Transform;
}  // namespace tb

namespace TFan {

// The fan's swivelling head, which carries the blades and the two buttons. A press held on a
// button switches the fan; held on the left or right third of the screen's middle band, it turns
// the head toward that side; let go, the head drifts back to the middle.
class FanButtonController : public tb::Component {
public:
    static constexpr float kRayLength = 30.0f;
    static constexpr float kSwivelRate = 40.0f;  // degrees a second
    static constexpr float kPressedZ = 0.07f;
    static constexpr float kRaisedZ = 0.09f;

    float minY = -20.0f;
    float maxY = 20.0f;
    float d = 0.0f;  // the swivel input: -1, 0 or 1
    float y = 0.0f;  // the swivel, degrees from the rest yaw of 180

    // Set in the scene: the buttons, their colliders' objects named "fanOn" and "fanOff".
    tb::Ref<tb::Transform> fanOn;
    tb::Ref<tb::Transform> fanOff;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

    // The pointer test at a screen point (pixels from the bottom-left).
    void PointerTest(tb::Vector3 screenPoint);

private:
    static void SetDepth(tb::Transform* button, float z);

    toykit::ScenePress press_;
};

}  // namespace TFan
