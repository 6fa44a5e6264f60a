#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {
class Camera;
}

namespace toykit {

// Where the pointer is in the world, at a depth: the point under a screen point whose distance
// from the camera along its view axis is `depth`. Right for orthographic and perspective cameras
// alike; a screen point taken at depth 0 would put a perspective camera's point on the camera.
tb::Vector3 PointerAtDepth(const tb::Camera& camera, tb::Vector2 screenPoint, float depth);
// The depth of a world point as PointerAtDepth takes it (not its world z, which is that depth
// only for a camera at z = 0 looking along +z).
float DepthOf(const tb::Camera& camera, tb::Vector3 worldPoint);

// Moves its object with the primary pointer, at a depth from the camera: a dragged piece, a
// joystick's aim, a hub pulled across the screen. Between Begin and End (or, with `whileHeld`,
// while a press that did not begin over the interface is held) the object's position is the
// pointer's world point plus `offset`, reached at once or, with `sharpness`, eased towards.
class FollowPointer : public tb::Component {
public:
    // Set in the scene.
    // None: the main camera.
    tb::Ref<tb::Camera> camera;
    // Distance from the camera along its view axis; none: the object's own when following begins.
    std::optional<float> depth;
    tb::Vector3 offset;
    // 0 snaps to the pointer; otherwise the share of the way closed per second is 1 − e^(−sharpness).
    float sharpness = 0.0f;
    // Follows by itself while the pointer is held, from a press that did not begin over the UI.
    bool whileHeld = false;
    // With `keepOffset`, Begin keeps the grab offset (the object does not jump to the finger).
    bool keepOffset = false;

    void Begin();
    void End();
    bool Following() const { return following_; }

    void Update() override;
    void OnDisable() override;

    void DumpFields(nlohmann::json& out) const override;

private:
    const tb::Camera* Camera() const;
    tb::Vector3 Aim(const tb::Camera& camera) const;

    bool following_ = false;
    float depthNow_ = 0.0f;
    tb::Vector3 grab_;
};

}  // namespace toykit
