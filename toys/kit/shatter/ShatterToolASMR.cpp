/*
 * Cuts an object's hull by planes and replaces the object with one new object per part. Shatter
 * makes random planes and passes them to Split, which brings them into local space, divides the
 * hull, has the pieces built and then destroys the original. The hull moves along: out of the
 * original, through the list of parts, into the pieces. Start builds a hull only where none was
 * handed over. When a knife is registered, the first piece becomes a slice, which Update bends
 * until the knife reports its stroke finished.
 */
#include "toys/kit/shatter/ShatterToolASMR.h"

#include <any>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/split/LocalPlane.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/mesh/split/UvMapper.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "toys/kit/shatter/SlicingKnife.h"

namespace {

// Zero and negative values become 1. Only the setters come through here; code that writes the
// fields directly, as MakeParts does, is not clamped.
int AtLeastOne(int value) {
    return value < 2 ? 1 : value;
}

}  // namespace

void ShatterToolASMR::SetGeneration(int value) {
    generation = AtLeastOne(value);
}

void ShatterToolASMR::SetGenerationLimit(int value) {
    generationLimit = AtLeastOne(value);
}

void ShatterToolASMR::SetCuts(int value) {
    cuts = AtLeastOne(value);
}

tb::Vector3 ShatterToolASMR::Center() const {
    return GetTransform().TransformPoint(center);
}

void ShatterToolASMR::Awake() {
    RegisterMessage("Shatter", [this](const std::any& arg) {
        // The cast matches the exact type held and gives null for anything else, so a sender must
        // pass a Vector3 itself, not something convertible to one.
        if (const auto* point = std::any_cast<tb::Vector3>(&arg)) {
            Shatter(*point);
        } else {
            tb::LogOnce("ShatterToolASMR.badShatter", tb::LogLevel::Warning,
                        "ShatterToolASMR: \"Shatter\" takes a world point (Vector3); ignored");
        }
    });
    RegisterMessage("Split", [this](const std::any& arg) {
        if (const auto* planes = std::any_cast<std::vector<tb::Plane>>(&arg)) {
            Split(*planes);
        } else {
            tb::LogOnce("ShatterToolASMR.badSplit", tb::LogLevel::Warning,
                        "ShatterToolASMR: \"Split\" takes world planes (std::vector<Plane>); ignored");
        }
    });
}

void ShatterToolASMR::Start() {
    thisTrans = &GetTransform();
    auto* filter = GetComponent<tb::MeshFilter>();
    // Only a peeling slice needs the vertex copies: `vertices` stays as the rest shape and
    // `displacedVertices` is what Update writes.
    if (_isSlice && filter && filter->SharedMesh()) {
        currentMesh = filter->GetMesh();
        vertices = currentMesh->Vertices();
        displacedVertices = vertices;
        if (tb::Transform* point = _pointSlice.Get()) yPointSlice = point->Position().y;
    }
    // A piece already holds the hull it was cut with, so this is for objects that did not come
    // from a cut. With any other hull type `hull` stays unset and Split returns at once.
    if (!hull && filter && filter->SharedMesh() && (internalHullType == 0 || internalHullType == 1)) {
        hull = tb::Hull::FromMesh(*filter->SharedMesh(), static_cast<tb::HullKind>(internalHullType));
    }
    CalculateCenter();
}

void ShatterToolASMR::Update() {
    tb::Transform* point = _pointSlice.Get();
    if (!_isSlice || !point || !currentMesh) return;
    const float y = point->Position().y;
    // `yPointSlice` is the lowest height the knife has reached. While the knife is above it
    // nothing below runs, neither the bending nor the question whether the stroke is finished.
    if (yPointSlice < y) return;
    yPointSlice = y;
    // A vertex h above the cut point rises by 0.005·h: the peel grows as the knife goes down.
    const tb::Matrix4x4& toWorld = thisTrans->LocalToWorldMatrix();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float w = toWorld.MultiplyPoint3x4(vertices[i]).y;
        // The offset is added to the rest height, not to the last displaced one, so repeated
        // frames do not pile up. With the cut point at 0.1, a vertex at world height 0.3 rises by
        // 0.2 * 0.005 = 0.001.
        if (w > yPointSlice) displacedVertices[i].y = (w - yPointSlice) * 0.005f + vertices[i].y;
    }
    currentMesh->SetVertices(displacedVertices);
    currentMesh->RecalculateNormals();

    const toykit::SlicingKnife* knife = toykit::SlicingKnife::Current();
    if (knife && knife->FinishSlice()) {
        // Ends the peel, so this branch runs once: the slice is handed to physics and removed two
        // seconds later.
        _isSlice = false;
        _pointSlice.Reset();
        if (auto* body = GetComponent<tb::Rigidbody>()) body->SetIsKinematic(false);
        tb::Destroy(&Owner(), 2.0f);
    }
}

void ShatterToolASMR::Shatter(tb::Vector3 point) {
    // With the defaults, an object of generation 1 shatters into pieces of generation 2, those
    // into generation 3, and 3 >= 3 stops there. Split neither checks nor raises the generation.
    if (generation >= generationLimit) return;
    // Before the pieces are copied, so every piece starts a generation on.
    ++generation;
    std::vector<tb::Plane> planes;
    planes.reserve(static_cast<size_t>(cuts));
    // Every plane goes through `point` and can at most double the number of parts, so 2 cuts give
    // up to 4.
    for (int i = 0; i < cuts; ++i) {
        const tb::Vector3 n = tb::Random::OnUnitSphere().Normalized();
        tb::Plane plane;
        plane.normal = n;
        plane.distance = -tb::Vector3::Dot(n, point);
        planes.push_back(plane);
    }
    Split(planes);
}

void ShatterToolASMR::Split(const std::vector<tb::Plane>& planes) {
    // Also stops a second Split that arrives before the object is gone, since the first one leaves
    // the hull empty.
    if (planes.empty() || !hull || hull->IsEmpty()) return;
    const tb::UvMapper* uvMapper = GetComponent<tb::UvMapper>();
    if (!uvMapper) {
        tb::LogWarning(Owner().Name(),
                       " has no UvMapper attached! Please attach a UvMapper to use the ShatterTool.");
        return;
    }
    // Checked with the mapper before anything changes: CreateNewHulls takes the hull away, and
    // without a factory there would be no pieces to replace the object.
    if (!GetComponent<tb::PieceFactory>()) {
        tb::LogOnce(tb::Str("ShatterToolASMR.noFactory.", InstanceId()), tb::LogLevel::Warning,
                    tb::Str(Owner().Name(), " has no PieceFactory: it cannot be copied into pieces"));
        return;
    }
    if (sendPreSplitMessage)
        Owner().SendMessage("PreSplit", planes, tb::SendMessageOptions::DontRequireReceiver);
    std::vector<tb::Vector3> points, normals;
    ConvertPlanesToLocalspace(planes, points, normals);
    std::vector<tb::Hull> newHulls;
    CreateNewHulls(uvMapper->Mapping(), points, normals, newHulls);
    const std::vector<tb::SceneObject*> pieces = CreatePieces(newHulls);
    if (sendPostSplitMessage)
        Owner().SendMessage("PostSplit", pieces, tb::SendMessageOptions::DontRequireReceiver);
    // Comes after "PostSplit", so receivers on the original still get the list of pieces.
    tb::Destroy(&Owner());
}

void ShatterToolASMR::CalculateCenter() {
    const auto* filter = GetComponent<tb::MeshFilter>();
    center = filter && filter->SharedMesh() ? filter->SharedMesh()->GetBounds().center : tb::Vector3::zero();
}

// Both lists are filled in step, so index i in each belongs to plane i.
void ShatterToolASMR::ConvertPlanesToLocalspace(const std::vector<tb::Plane>& planes,
                                                std::vector<tb::Vector3>& points,
                                                std::vector<tb::Vector3>& normals) const {
    points.clear();
    normals.clear();
    for (const tb::Plane& plane : planes) {
        const tb::LocalPlane local = tb::ToLocalSpace(GetTransform(), plane);
        points.push_back(local.point);
        normals.push_back(local.normal);
    }
}

// Works through `newHulls` as a queue. For each plane, as many hulls as were there at the start
// are taken from the front, and their halves go to the back, so no half is cut twice by one plane.
// Two planes turn H into A, B and then A1, A2, B1, B2. A half that comes out empty is dropped, so
// a plane that misses a hull just puts it back whole.
void ShatterToolASMR::CreateNewHulls(const tb::CapUvMapper& uvMapper, const std::vector<tb::Vector3>& points,
                                     const std::vector<tb::Vector3>& normals,
                                     std::vector<tb::Hull>& newHulls) {
    newHulls.clear();
    newHulls.push_back(std::move(*hull));
    // A moved-from hull has no promised content; clearing it makes IsEmpty reliable for later
    // calls.
    hull->Clear();
    for (size_t p = 0; p < points.size() && p < normals.size(); ++p) {
        const size_t count = newHulls.size();
        for (size_t k = 0; k < count; ++k) {
            tb::HullPieces parts = newHulls.front().Split(points[p], normals[p], fillCut, uvMapper);
            newHulls.erase(newHulls.begin());
            if (!parts.above.IsEmpty()) newHulls.push_back(std::move(parts.above));
            if (!parts.below.IsEmpty()) newHulls.push_back(std::move(parts.below));
        }
    }
}

// All meshes are made first, because the loop further down moves each hull into its piece. A piece
// the factory fails to make is skipped, so the result can be shorter than `hulls`.
std::vector<tb::SceneObject*> ShatterToolASMR::CreatePieces(std::vector<tb::Hull>& hulls) {
    std::vector<std::shared_ptr<tb::Mesh>> meshes;
    meshes.reserve(hulls.size());
    for (size_t i = 0; i < hulls.size(); ++i)
        meshes.push_back(hulls[i].MakeMesh(tb::Str(Owner().Name(), ".", i)));

    // Let go of the mesh, never clear it: the template and the object's other copies share it.
    if (auto* filter = GetComponent<tb::MeshFilter>()) filter->SetSharedMesh(nullptr);
    if (auto* collider = GetComponent<tb::MeshCollider>()) collider->SetSharedMesh(nullptr);

    const tb::PieceFactory* factory = GetComponent<tb::PieceFactory>();
    toykit::SlicingKnife* knife = toykit::SlicingKnife::Current();
    tb::Transform* parent = GetTransform().Parent();
    std::vector<tb::SceneObject*> pieces;
    for (size_t i = 0; i < hulls.size(); ++i) {
        tb::SceneObject* piece = factory->MakePiece(Owner(), meshes[i], [&](tb::SceneObject& made) {
            if (auto* tool = made.GetComponent<ShatterToolASMR>()) {
                // Copies first, then hands over the hull, which spares the piece's Start from
                // building one from the mesh. The generation copied is the one Shatter has already
                // raised.
                CopyStoredFieldsTo(*tool);
                tool->hull = std::move(hulls[i]);
            }
        });
        if (!piece) continue;
        auto* tool = piece->GetComponent<ShatterToolASMR>();
        // The first piece of a knife's cut is the slice that peels off and stays at the top
        // level; with no knife in the scene it is a piece like the others.
        if (i == 0 && knife) {
            if (tool) {
                tool->_isSlice = true;
                tool->_pointSlice = knife->PointSlicing();
            }
        } else {
            piece->GetTransform().SetParent(parent, true);
        }
        // The centre is not among the copied fields, as it depends on the piece's own mesh.
        if (tool) tool->CalculateCenter();
        pieces.push_back(piece);
    }
    // Judged by the hulls, not by the pieces made: one hull or none means the planes did not
    // divide the object.
    if (hulls.size() <= 1 && knife) knife->OnSetUpAfterTime();
    return pieces;
}

void ShatterToolASMR::CopyStoredFieldsTo(ShatterToolASMR& piece) const {
    piece.generation = generation;
    piece.generationLimit = generationLimit;
    piece.cuts = cuts;
    piece.fillCut = fillCut;
    piece.sendPreSplitMessage = sendPreSplitMessage;
    piece.sendPostSplitMessage = sendPostSplitMessage;
    piece.internalHullType = internalHullType;
    piece._isSlice = _isSlice;
    piece._pointSlice = _pointSlice;
}

void ShatterToolASMR::DumpFields(nlohmann::json& out) const {
    out["generation"] = generation;
    out["generationLimit"] = generationLimit;
    out["cuts"] = cuts;
    out["fillCut"] = fillCut;
    out["internalHullType"] = internalHullType;
    out["hasHull"] = hull && !hull->IsEmpty();
    out["_isSlice"] = _isSlice;
}
