/*
 * Creates or wraps a scene object and sets it up through chained calls, each acting at once on the
 * object. The builder holds only a plain pointer, so it can be dropped when the chain ends, but
 * must not be used after the object is destroyed. Order matters where a step reads what earlier
 * ones left: colliders without sizes need the mesh first, and triggers need their colliders.
 */
#include "toys/kit/build/Obj.h"

#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace toykit {

namespace {

// Null both when there is no filter and when the filter has no mesh, so callers need one check.
// The pointer is borrowed from the filter and is meant for immediate use.
const tb::Mesh* MeshOf(const tb::SceneObject& object) {
    const tb::MeshFilter* filter = object.GetComponent<tb::MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

}  // namespace

Obj::Obj(std::string name, tb::Transform* parent)
    : object_(tb::SceneObject::Create(std::move(name), parent)) {}

// A null parent is passed on as a null transform, which makes a root object.
Obj::Obj(std::string name, tb::SceneObject* parent)
    : Obj(std::move(name), parent ? &parent->GetTransform() : nullptr) {}

Obj::Obj(std::string name, const Obj& parent) : Obj(std::move(name), &parent.Transform()) {}

Obj& Obj::At(tb::Vector3 localPosition) {
    Transform().SetLocalPosition(localPosition);
    return *this;
}

// The result depends on where the parent stands now; moving the parent later carries the object
// along, so place the parent first.
Obj& Obj::AtWorld(tb::Vector3 position) {
    Transform().SetPosition(position);
    return *this;
}

Obj& Obj::Euler(tb::Vector3 localEulerDegrees) {
    Transform().SetLocalEulerAngles(localEulerDegrees);
    return *this;
}

Obj& Obj::Rotation(tb::Quaternion localRotation) {
    Transform().SetLocalRotation(localRotation);
    return *this;
}

Obj& Obj::Scale(tb::Vector3 localScale) {
    Transform().SetLocalScale(localScale);
    return *this;
}

Obj& Obj::Layer(int layer) {
    object_->SetLayer(layer);
    return *this;
}

Obj& Obj::Tag(std::string tag) {
    object_->SetTag(std::move(tag));
    return *this;
}

Obj& Obj::Active(bool active) {
    object_->SetActive(active);
    return *this;
}

Obj& Obj::Mesh(std::shared_ptr<tb::Mesh> mesh, std::shared_ptr<tb::Material> material) {
    object_->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object_->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return *this;
}

// The bounds are in the mesh's own space, as are the collider's centre and size, so the object's
// scale is not multiplied in here.
Obj& Obj::Box() {
    const tb::Mesh* mesh = MeshOf(*object_);
    if (!mesh) return Box({}, tb::Vector3::one());
    const tb::Bounds& bounds = mesh->GetBounds();
    return Box(bounds.center, bounds.Size());
}

// Each call adds another collider, so repeated calls build a compound shape rather than resize the
// first box.
Obj& Obj::Box(tb::Vector3 center, tb::Vector3 size) {
    auto* box = object_->AddComponent<tb::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    return *this;
}

Obj& Obj::Sphere() {
    const tb::Mesh* mesh = MeshOf(*object_);
    if (!mesh) return Sphere(0.5f);
    // The ball round the bounds' largest half-axis, as an engine fits one to a mesh.
    const tb::Bounds& bounds = mesh->GetBounds();
    const tb::Vector3 e = bounds.extents;
    // Half-axes of (1, 2, 0.5) give a radius of 2. The ball reaches the longest side's faces, but
    // the corners of the bounds can stick out of it.
    return Sphere(std::fmax(e.x, std::fmax(e.y, e.z)), bounds.center);
}

Obj& Obj::Sphere(float radius, tb::Vector3 center) {
    auto* sphere = object_->AddComponent<tb::SphereCollider>();
    sphere->SetCenter(center);
    sphere->SetRadius(radius);
    return *this;
}

Obj& Obj::Trigger() {
    // Colliders added after this call stay solid, so it belongs after the last of them.
    for (tb::Collider* collider : object_->GetComponents<tb::Collider>()) collider->SetIsTrigger(true);
    return *this;
}

Obj& Obj::Body(float mass) {
    object_->AddComponent<tb::Rigidbody>()->SetMass(mass);
    return *this;
}

Obj& Obj::Sound(std::shared_ptr<tb::AudioClip> clip, SoundSourceOptions options) {
    AddSoundSource(*object_, std::move(clip), options);
    return *this;
}

}  // namespace toykit
