#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "toys/kit/build/SoundSource.h"

namespace tb {
class Material;
class Mesh;
class Transform;
}  // namespace tb

namespace toykit {

// A few words for scene builders, so that a toy's scene reads as what it holds:
//     toykit::Obj("Nail", board).At({0, 0.2f, 0}).Euler({90, 0, 0}).Layer(8).Tag("Item")
//         .Mesh(nailMesh, steel).Box().Add<Rusty>();
// It is sugar over SceneObject and its components: what it makes is an ordinary object, found,
// dumped and destroyed like any other. Positions and turns are local to the parent (world for a
// root). Every step returns the builder, except Add, which returns the new component.
class Obj {
public:
    explicit Obj(std::string name, tb::Transform* parent = nullptr);
    Obj(std::string name, tb::SceneObject* parent);
    Obj(std::string name, const Obj& parent);
    // Goes on building an object that exists already.
    explicit Obj(tb::SceneObject& existing) : object_(&existing) {}

    Obj& At(tb::Vector3 localPosition);
    Obj& AtWorld(tb::Vector3 position);
    Obj& Euler(tb::Vector3 localEulerDegrees);
    Obj& Rotation(tb::Quaternion localRotation);
    Obj& Scale(tb::Vector3 localScale);
    Obj& Scale(float uniform) { return Scale(tb::Vector3(uniform, uniform, uniform)); }
    Obj& Layer(int layer);
    Obj& Tag(std::string tag);
    Obj& Active(bool active);

    // A mesh filter and renderer.
    Obj& Mesh(std::shared_ptr<tb::Mesh> mesh, std::shared_ptr<tb::Material> material);
    // Colliders. Without sizes they fit the object's mesh (its bounds), else a unit box or ball.
    Obj& Box();
    Obj& Box(tb::Vector3 center, tb::Vector3 size);
    Obj& Sphere();
    Obj& Sphere(float radius, tb::Vector3 center = {});
    // Makes every collider of the object so far a trigger.
    Obj& Trigger();
    // A rigid body of `mass`.
    Obj& Body(float mass = 1.0f);
    // An audio source; see AddSoundSource.
    Obj& Sound(std::shared_ptr<tb::AudioClip> clip, SoundSourceOptions options = {});

    template <class T, class... Args>
    T* Add(Args&&... args) {
        return object_->AddComponent<T>(std::forward<Args>(args)...);
    }
    // Adds T, lets `configure` set its fields, and goes on building.
    template <class T, class Configure>
    Obj& With(Configure&& configure) {
        std::forward<Configure>(configure)(*object_->AddComponent<T>());
        return *this;
    }

    tb::SceneObject* Get() const { return object_; }
    tb::SceneObject* operator->() const { return object_; }
    operator tb::SceneObject*() const { return object_; }
    tb::Transform& Transform() const { return object_->GetTransform(); }

private:
    tb::SceneObject* object_;
};

}  // namespace toykit
