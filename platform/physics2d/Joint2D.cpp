/*
 * Holds the settings shared by the 2D joints and takes the joint in and out of the 2D world as the
 * component is enabled, disabled or destroyed. The Box2D joint is reached through link_, and Live
 * gives null while there is none. Changes to bodies, anchors or collision are stored first, then
 * Rebuild asks the world for a new joint.
 */
#include "platform/physics2d/Joint2D.h"

#include <box2d/box2d.h>

#include <nlohmann/json.hpp>

#include "platform/physics2d/Physics2DSystem.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/physics2d/detail/Joint2DLink.h"
#include "platform/physics2d/detail/Shapes2D.h"
#include "platform/physics2d/detail/World2D.h"

namespace tb {

Joint2D::Joint2D() = default;

Joint2D::~Joint2D() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Joint2D::OnEnable() {
    if (Physics2DSystem* system = Physics2DSystem::Get()) system->World().Add(*this);
}

void Joint2D::OnDisable() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    // After a connected body is destroyed its Ref reads null while hadConnected_ stays true, so
    // passing null then is a real change that clears the broken state.
    if (body == connected_.Get() && hadConnected_ == (body != nullptr)) return;
    connected_ = body;
    hadConnected_ = body != nullptr;
    broken_ = false;
    // A new partner has its own frame: the anchor and the reference angle are found again.
    configured_ = false;
    referenceAngle_.reset();
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 local) {
    anchor_ = local;
    // The reference angle is kept, so moving the anchor does not shift the joint's zero angle.
    configured_ = false;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    connectedAnchor_ = anchor;
    autoConfigure_ = false;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
    if (on == enableCollision_) return;
    enableCollision_ = on;
    Rebuild();
}

b2Joint* Joint2D::Live() const {
    return link_ ? link_->joint : nullptr;
}

bool Joint2D::IsConnected() const {
    return Live() != nullptr;
}

void Joint2D::Rebuild() {
    if (link_ && link_->world) link_->world->RebuildJoint(*this);
}

Vector2 Joint2D::ReactionForce() const {
    b2Joint* j = Live();
    // Box2D stores impulses; the inverse step length turns them into force.
    return j ? detail::FromB2(j->GetReactionForce(link_->world->InverseStep())) : Vector2::zero();
}

float Joint2D::ReactionTorque() const {
    b2Joint* j = Live();
    return j ? j->GetReactionTorque(link_->world->InverseStep()) : 0.0f;
}

void Joint2D::DumpFields(nlohmann::json& out) const {
    out["connected"] = IsConnected();
    out["broken"] = broken_;
    if (Rigidbody2D* c = connected_.Get()) out["connectedBody"] = c->Owner().Name();
}

}  // namespace tb
