/*
 * Builds a breakable prop and supplies the recipe for its pieces. MakeBreakable assembles the
 * first object and gives it its mesh, then installs a build function on its PieceFactory. When
 * ShatterToolASMR cuts the prop, that function runs the same MakeParts with the object being cut
 * as `original`. Prop and pieces therefore share one set of options, and `original` alone tells
 * the two cases apart.
 */
#include "toys/kit/shatter/Breakable.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/mesh/split/TargetUvMapper.h"
#include "platform/mesh/split/WorldUvMapper.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "toys/kit/shatter/HullProxy.h"
#include "toys/kit/shatter/ShatterToolASMR.h"

namespace toykit {

namespace {

tb::SceneObject* MakeParts(const std::string& name, const BreakableOptions& o,
                           const tb::SceneObject* original) {
    tb::SceneObject* object = tb::SceneObject::Create(name);
    object->AddComponent<tb::MeshFilter>();
    object->AddComponent<tb::MeshRenderer>()->SetSharedMaterials(o.materials);
    object->AddComponent<tb::MeshCollider>()->SetConvex(true);
    auto* body = object->AddComponent<tb::Rigidbody>();
    body->SetMass(o.mass);
    body->SetIsKinematic(o.kinematic);
    body->SetUseGravity(o.useGravity);
    tb::UvMapper* mapper;
    if (o.targetMapper) {
        auto* target = object->AddComponent<tb::TargetUvMapper>();
        target->target = o.target;
        mapper = target;
    } else {
        auto* world = object->AddComponent<tb::WorldUvMapper>();
        world->scale = o.worldScale;
        mapper = world;
    }
    mapper->capColor = o.capColor;
    mapper->subMesh = o.capSubMesh;
    // A null `original` means the prop itself, which keeps its exact hull even with `hullProxy`
    // on.
    if (o.hullProxy && original) object->AddComponent<HullProxy>();
    auto* tool = object->AddComponent<ShatterToolASMR>();
    tool->generationLimit = o.generationLimit;
    tool->cuts = o.cuts;
    // Runs last, so the callback finds the parts above already added and set.
    if (o.extra) o.extra(*object, original);
    return object;
}

}  // namespace

tb::SceneObject* MakeBreakable(std::string name, std::shared_ptr<tb::Mesh> mesh,
                               const BreakableOptions& options, tb::Transform* parent) {
    tb::SceneObject* object = MakeParts(name, options, nullptr);
    if (parent) object->GetTransform().SetParent(parent, false);
    object->GetComponent<tb::MeshFilter>()->SetSharedMesh(mesh);
    object->GetComponent<tb::MeshCollider>()->SetSharedMesh(mesh);
    // Name and options are captured by value because the function is called at a later cut, when
    // the caller's options may be gone. MakeParts sets no mesh; each piece gets its own from the
    // cut.
    object->AddComponent<tb::PieceFactory>()->build = [name, options](const tb::SceneObject& original) {
        return MakeParts(name, options, &original);
    };
    return object;
}

}  // namespace toykit
