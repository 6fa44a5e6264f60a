#include "platform/mesh/split/PieceFactory.h"

#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Bounds.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"

namespace tb {

namespace {

uint64_t piecesMade = 0;

// The middle of the solid a closed mesh bounds (each triangle's tetrahedron to the origin, weighted
// by its signed volume); the middle of its bounds when it encloses nothing (a cut left open).
Vector3 SolidCentre(const Mesh& mesh) {
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<uint32_t>& t = mesh.Triangles();
    double volume = 0, x = 0, y = 0, z = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] >= v.size() || t[i + 1] >= v.size() || t[i + 2] >= v.size()) continue;
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const double w = Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
        volume += w;
        x += w * (static_cast<double>(a.x) + b.x + c.x) / 4.0;
        y += w * (static_cast<double>(a.y) + b.y + c.y) / 4.0;
        z += w * (static_cast<double>(a.z) + b.z + c.z) / 4.0;
    }
    const Bounds bounds = mesh.GetBounds();
    const double size = static_cast<double>(bounds.extents.x) * bounds.extents.y * bounds.extents.z * 8.0;
    if (!(volume > 1e-6 * size) || size <= 0) return bounds.center;
    return Vector3(static_cast<float>(x / volume), static_cast<float>(y / volume),
                   static_cast<float>(z / volume));
}

}  // namespace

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
    // A piece turns about its own middle. Left to the collider's origin, it would turn about the
    // original's pivot, which for a shard of a plate lies a hand's width outside it: it rocked
    // without settling and, once down, sank through the floor.
    if (auto* copy = piece->GetComponent<Rigidbody>(); copy && mesh)
        copy->SetCenterOfMass(SolidCentre(*mesh));
    if (!piece->GetComponent<PieceFactory>()) piece->AddComponent<PieceFactory>()->build = build;
    if (configure) configure(*piece);
    ++piecesMade;
    return piece;
}

uint64_t PieceFactory::PiecesMade() {
    return piecesMade;
}

}  // namespace tb
