/*
 * Turns the pointer into a world point at a fixed depth and moves the object there each frame.
 * Begin settles the depth and grab offset once, Update re-aims with them until End, and disabling
 * the component also ends it.
 */
#include "toys/kit/FollowPointer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace toykit {

tb::Vector3 PointerAtDepth(const tb::Camera& camera, tb::Vector2 screenPoint, float depth) {
    return camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

float DepthOf(const tb::Camera& camera, tb::Vector3 worldPoint) {
    return camera.WorldToViewportPoint(worldPoint).z;
}

const tb::Camera* FollowPointer::Camera() const {
    return camera ? camera.Get() : tb::Camera::Main();
}

void FollowPointer::Begin() {
    const tb::Camera* cam = Camera();
    if (!cam) return;
    following_ = true;
    depthNow_ = depth ? *depth : DepthOf(*cam, GetTransform().Position());
    // Needs depthNow_ set first, as Aim reads it. Aim includes offset, so with keepOffset it
    // cancels out: object at 5, pointer at 3, offset 1 gives a grab of 5 - 4 = 1 and a first goal
    // of 5.
    grab_ = keepOffset ? GetTransform().Position() - Aim(*cam) : tb::Vector3::zero();
}

void FollowPointer::End() {
    following_ = false;
}

tb::Vector3 FollowPointer::Aim(const tb::Camera& cam) const {
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    return PointerAtDepth(cam, {pointer.x, pointer.y}, depthNow_) + offset;
}

void FollowPointer::Update() {
    if (whileHeld) {
        if (tb::Input::PointerDown() && !tb::Input::IsPointerOverUI()) Begin();
        // PointerDown is tested too, so the frame of the press cannot end what it has just begun.
        if (!tb::Input::PointerHeld() && !tb::Input::PointerDown()) End();
    }
    if (!following_) return;
    const tb::Camera* cam = Camera();
    if (!cam) {
        End();
        return;
    }
    const tb::Vector3 goal = Aim(*cam) + grab_;
    tb::Transform& t = GetTransform();
    if (sharpness <= 0.0f) {
        t.SetPosition(goal);
    } else {
        // Frame-rate independent: the same share of the way per second at any frame rate.
        const float k = 1.0f - std::exp(-sharpness * tb::Time::deltaTime());
        // Sharpness 10 over 0.02 s gives k = 1 - e^(-0.2), about 0.18.
        t.SetPosition(tb::Vector3::LerpUnclamped(t.Position(), goal, k));
    }
}

void FollowPointer::OnDisable() {
    End();
}

void FollowPointer::DumpFields(nlohmann::json& out) const {
    out["following"] = following_;
}

}  // namespace toykit
