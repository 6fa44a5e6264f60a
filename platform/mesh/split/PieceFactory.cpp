#include "platform/mesh/split/PieceFactory.h"

#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"

namespace tb {

SceneObject* PieceFactory::MakePiece(const SceneObject& original, std::shared_ptr<Mesh> mesh,
                                     const std::function<void(SceneObject&)>& configure) const {
    if (!build) {
        LogOnce(Str("split.noBuild.", InstanceId()), LogLevel::Warning,
                Str(original.Name(), ": its PieceFactory has no build function; it cannot make pieces"));
        return nullptr;
    }
    BuildScope scope;
    SceneObject* piece = build(original);
    if (!piece) {
        LogOnce(Str("split.buildNull.", InstanceId()), LogLevel::Warning,
                Str(original.Name(), ": its PieceFactory made no piece"));
        return nullptr;
    }
    piece->SetName(original.Name());
    piece->SetTag(original.Tag());
    piece->SetLayer(original.Layer());
    Transform& from = original.GetTransform();
    Transform& to = piece->GetTransform();
    to.SetParent(nullptr, false);
    to.SetLocalScale(from.LossyScale());
    to.SetPositionAndRotation(from.Position(), from.Rotation());

    if (auto* filter = piece->GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh);
    if (auto* collider = piece->GetComponent<MeshCollider>()) collider->SetSharedMesh(mesh);
    const Rigidbody* body = original.GetComponent<Rigidbody>();
    if (auto* copy = piece->GetComponent<Rigidbody>(); copy && body) {
        copy->SetMass(body->Mass());
        copy->SetDrag(body->Drag());
        copy->SetAngularDrag(body->AngularDrag());
        copy->SetUseGravity(body->UseGravity());
        copy->SetIsKinematic(body->IsKinematic());
        copy->SetVelocity(Vector3::zero());
        copy->SetAngularVelocity(Vector3::zero());
    }
    if (!piece->GetComponent<PieceFactory>()) piece->AddComponent<PieceFactory>()->build = build;
    if (configure) configure(*piece);
    return piece;
}

}  // namespace tb
