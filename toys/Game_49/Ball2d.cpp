#include "toys/Game_49/Ball2d.h"

#include <nlohmann/json.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace Game_49 {

namespace {

// A jump this long between two steps is a placement (a relaunch, a park), not motion to draw.
constexpr float kTeleport = 2.0f;

}  // namespace

void Ball2d::Awake() {
    tr = &GetTransform();
    rb = GetComponent<tb::Rigidbody2D>();
    if (tb::Rigidbody2D* body = rb.Get()) body->SetIsKinematic(true);
}

void Ball2d::OnTriggerEnter2D(tb::Collider2D& other) {
    if (isAlive && other.Owner().CompareTag("DEADZONE")) Relaunch();
}

void Ball2d::Relaunch() {
    tb::Rigidbody2D* body = rb.Get();
    if (!body) return;
    const tb::Vector2 at = body->Position();
    body->SetPosition({0.0f, at.y});
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    const float side = tb::Random::Range(0, 2) == 0 ? -kRelaunchSide : kRelaunchSide;
    body->SetVelocity({side, kRelaunchUp});
    hasFrom_ = false;
}

void Ball2d::FixedUpdate() {
    if (const tb::Rigidbody2D* body = rb.Get()) {
        fromPose_ = body->Position();
        hasFrom_ = true;
    }
}

void Ball2d::LateUpdate() {
    tb::Transform* sprite = ballSprite.Get();
    const tb::Rigidbody2D* body = rb.Get();
    if (!sprite || !body) return;
    const tb::Vector2 to = body->Position();
    tb::Vector2 shown = to;
    const tb::Engine* engine = tb::Engine::Current();
    if (engine && hasFrom_ && (to - fromPose_).Magnitude() < kTeleport)
        shown = tb::Vector2::Lerp(fromPose_, to, engine->Clock().fixedAlpha);
    const float z = sprite->Position().z;
    sprite->SetPosition({shown.x, shown.y, z});
    // The chrome's reflections belong to the room, not to the ball: they stay put as it rolls.
    sprite->SetRotation(tb::Quaternion::identity());
}

void Ball2d::DumpFields(nlohmann::json& out) const {
    out["isAlive"] = isAlive;
}

}  // namespace Game_49
