/*
 * Holds what the white ball knows about itself: whether it is at rest, its aim line, and two
 * positions to return to. Awake stores the default position, used by a full reset. The previous
 * position is taken again when an aim starts and is restored when the ball hits a hole.
 */
#include "toys/Game_23/WhiteBall.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"

namespace Game_23 {

using tb::Vector3;

void WhiteBall::Awake() {
    _trans = &GetTransform();
    _rigid = GetComponent<tb::Rigidbody>();
    // The aim line is looked up on the first child. Without it, SetLine and HideLine do nothing.
    if (GetTransform().ChildCount() > 0) {
        _lineRenderer = GetTransform().GetChild(0)->Owner().GetComponent<tb::LineRenderer>();
    }
    _defaultPos = GetTransform().Position();
    // Gives a hole hit before the first aim a place to return to.
    _previousPos = _defaultPos;
    // The controller sends this message by name, so both strings have to match.
    RegisterMessage("SetPreviousPos", [this](const std::any&) { SetPreviousPos(); });
}

bool WhiteBall::IsMoving() const {
    const tb::Rigidbody* body = _rigid.Get();
    if (!body) return false;
    // Despite its name, minTimeToChangeState is a speed limit here, shared by linear and angular
    // speed. A ball spinning on the spot therefore still counts as moving.
    return body->Velocity().Magnitude() >= minTimeToChangeState ||
           body->AngularVelocity().Magnitude() >= minTimeToChangeState;
}

void WhiteBall::SetLine(Vector3 newPos) {
    tb::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    line->SetEnabled(true);
    line->SetPositions({GetTransform().Position(), newPos});
}

void WhiteBall::HideLine() {
    if (tb::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
}

void WhiteBall::SetPreviousPos() {
    _previousPos = GetTransform().Position();
}

void WhiteBall::OnReset() {
    if (tb::Rigidbody* body = _rigid.Get()) {
        // Clears the motion left from the last shot, which would otherwise carry the ball off its
        // spot.
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    HideLine();
    GetTransform().SetPosition(_defaultPos);
    Owner().SetActive(true);
}

void WhiteBall::OnCollisionEnter(const tb::Collision& collision) {
    const tb::SceneObject* other = collision.gameObject.Get();
    // A pot is recognised by the other object's tag; cushions and balls without it are ignored.
    if (!other || !other->CompareTag("Hole")) return;
    if (tb::Rigidbody* body = _rigid.Get()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        // Moves the physics body itself; the transform is set directly only when there is no body.
        body->SetPosition(_previousPos);
    } else {
        GetTransform().SetPosition(_previousPos);
    }
}

void WhiteBall::DumpFields(nlohmann::json& out) const {
    out["moving"] = IsMoving();
}

}  // namespace Game_23
