#include "toys/TSoapSlasher/SoapBar.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace TSoapSlasher {

namespace {

const SoapPieceTemplate& TemplateFor(const BarSpec& spec, PieceKind kind) {
    static const SoapPieceTemplate kNone;
    const SoapPieceTemplate* chosen = kind == PieceKind::Corner ? spec.corner
                                      : kind == PieceKind::Edge ? spec.edge
                                                                : spec.cube;
    if (chosen && chosen->mesh) return *chosen;
    tb::LogOnce("TSoapSlasher.MissingTemplate", tb::LogLevel::Error,
                "TSoapSlasher: a soap piece template has no mesh; its cells take the cube's");
    return spec.cube && spec.cube->mesh ? *spec.cube : kNone;
}

}  // namespace

tb::Vector3 CellCentre(const BarSpec& spec, int x, int y, int z) {
    const float s = spec.cell;
    const tb::Vector3 U = tb::Vector3::up();
    // Centred on the origin in the plane; the bottom layer's centres half a cell up, so the bar
    // stands on its parent's origin.
    const tb::Vector3 origin = spec.W * (-s * static_cast<float>(spec.numX) * 0.5f) +
                               spec.H * (s * static_cast<float>(spec.numZ) * 0.5f) + spec.W * (s * 0.5f) -
                               spec.H * (s * 0.5f) + U * (s * 0.5f);
    return origin + spec.W * (s * static_cast<float>(x)) + U * (s * static_cast<float>(y)) -
           spec.H * (s * static_cast<float>(z));
}

tb::Transform* BuildBar(tb::Transform& parent, const BarSpec& spec) {
    tb::SceneObject* soap = tb::SceneObject::Create("Soap", &parent);
    // Half a cell up, so that the bottom layer's blocks stand on the parent's origin.
    soap->GetTransform().SetLocalPosition(tb::Vector3::up() * (spec.cell * 0.5f));
    const int numY = std::max(spec.numY, 2);
    std::vector<tb::Transform*> layers;
    for (int i = 0; i < numY; ++i) {
        tb::SceneObject* layer =
            tb::SceneObject::Create("Layer " + std::to_string(i + 1), &soap->GetTransform());
        // Child 0 is the top layer; the last, the bottom one, sits at the bar's own height.
        layer->GetTransform().SetLocalPosition(tb::Vector3::up() *
                                               (spec.cell * static_cast<float>(numY - 1 - i)));
        layers.push_back(&layer->GetTransform());
    }
    for (int y = 0; y < numY; ++y) {
        tb::Transform& layer = *layers[static_cast<size_t>(numY - 1 - y)];
        for (int x = 0; x < spec.numX; ++x) {
            for (int z = 0; z < spec.numZ; ++z) {
                const PiecePlacement placement = PlacementOf(x, y, z, spec.numX, numY, spec.numZ);
                const SoapPieceTemplate& t = TemplateFor(spec, placement.kind);
                tb::SceneObject* piece = tb::SceneObject::Create("Piece", &layer);
                tb::Transform& pt = piece->GetTransform();
                pt.SetPosition(parent.TransformPoint(CellCentre(spec, x, y, z)));
                pt.SetLocalRotation(tb::Quaternion::Euler(placement.euler));
                // Every template is modelled as a unit cell, so its box's size is the scale to a cell.
                const tb::Vector3 size = t.mesh ? t.mesh->GetBounds().Size() : tb::Vector3::one();
                pt.SetLocalScale({spec.cell / std::max(size.x, 1e-6f), spec.cell / std::max(size.y, 1e-6f),
                                  spec.cell / std::max(size.z, 1e-6f)});
                piece->AddComponent<tb::MeshFilter>()->SetSharedMesh(t.mesh);
                auto* renderer = piece->AddComponent<tb::MeshRenderer>();
                renderer->SetSharedMaterial(
                    spec.columnMaterials.empty()
                        ? t.material
                        : spec.columnMaterials[static_cast<size_t>(x) % spec.columnMaterials.size()]);
                // A hair smaller than the cell, so neighbours are not pressed into each other when
                // one of them comes loose.
                piece->AddComponent<tb::BoxCollider>()->SetSize(tb::Vector3::one() * 0.96f);
                auto* body = piece->AddComponent<tb::Rigidbody>();
                body->SetIsKinematic(true);
                // Light enough for a cut's push to send a block tumbling across the table.
                body->SetMass(0.8f);
                body->SetDrag(0.3f);
                body->SetAngularDrag(0.6f);
            }
        }
    }
    return &soap->GetTransform();
}

}  // namespace TSoapSlasher
