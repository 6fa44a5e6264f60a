/*
 * Holds a joint's settings and turns changes to them into rebuilds of its constraint in the
 * physics world. Enabling adds the joint to that world; disabling or destroying it takes it out.
 * Live reads the constraint through the link, so it gives null while there is none. Setters store
 * the value first and then call Rebuild, which does nothing while the joint has no world.
 */
#include "platform/physics/Joint.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/JointLink.h"
#include "platform/physics/detail/PhysicsWorld.h"

namespace tb {

Joint::Joint() = default;

Joint::~Joint() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Joint::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Get()) system->World().Add(*this);
}

void Joint::OnDisable() {
    if (link_ && link_->world) link_->world->Remove(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    // The Ref reads null once its body is gone, so the flag tells a lost partner from one never
    // set; passing null then still goes through.
    if (body == connected_.Get() && hadConnected_ == (body != nullptr)) return;
    connected_ = body;
    hadConnected_ = body != nullptr;
    broken_ = false;
    configured_ = false;  // a new partner, a new rest
    Rebuild();
}

void Joint::SetAnchor(Vector3 local) {
    anchor_ = local;
    configured_ = false;
    Rebuild();
}

void Joint::SetAxis(Vector3 local) {
    if (local.SqrMagnitude() < 1e-12f) {
        LogWarning("Joint '", Owner().Name(), "': an axis needs a direction; kept the old one");
        return;
    }
    axis_ = local.Normalized();
    configured_ = false;
    Rebuild();
}

void Joint::SetEnableCollision(bool on) {
    if (on == enableCollision_) return;
    // configured_ is left alone here: unlike a new partner, anchor or axis, this doesn't call for
    // a new rest.
    enableCollision_ = on;
    Rebuild();
}

btTypedConstraint* Joint::Live() const {
    return link_ ? link_->constraint.get() : nullptr;
}

bool Joint::IsConnected() const {
    return Live() != nullptr;
}

void Joint::Rebuild() {
    if (link_ && link_->world) link_->world->RebuildJoint(*this);
}

void Joint::DumpFields(nlohmann::json& out) const {
    out["connected"] = IsConnected();
    out["broken"] = IsBroken();
    if (Rigidbody* c = connected_.Get()) out["connectedBody"] = c->Owner().Name();
}

}  // namespace tb
