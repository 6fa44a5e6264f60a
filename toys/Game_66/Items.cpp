/*
 * Builds the templates of the things to be sliced. A mesh function shapes each solid, Finish bakes
 * in its pose and fits its UVs to the outside half of the picture, and an ItemLook carries mesh,
 * picture and curl settings into ItemPrefab. Instantiating a template runs ItemParts, then adds
 * the position, the mesh and a PieceFactory. That factory runs ItemParts again for a half, so a
 * half gets the same material settings, collider and body as its item.
 */
#include "toys/Game_66/Items.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/AsyncSliceable.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/mesh/split/TargetUvMapper.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_66/ItemArt.h"
#include "toys/Game_66/SliceCurlShader.h"

namespace Game_66 {

namespace {

using tb::Vector2;
using tb::Vector3;

// Turned and moved by `m`, its UVs squeezed into the texture's left half (the outside).
std::shared_ptr<tb::Mesh> Finish(const std::shared_ptr<tb::Mesh>& mesh, const tb::Matrix4x4& m,
                                 std::string name) {
    const tb::MeshPart part{mesh, m};
    std::shared_ptr<tb::Mesh> out = tb::MergeMeshes(std::span<const tb::MeshPart>(&part, 1), std::move(name));
    // The UVs are stretched from their own bounds, whatever range the mesh builder used, so the
    // outside picture is filled once.
    std::vector<Vector2> uv = out->UV();
    Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
    for (const Vector2& p : uv) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    // The floor of 1e-6 avoids a division by zero when the UVs have no extent along one axis.
    const Vector2 size(std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f));
    for (Vector2& p : uv)
        p = Vector2(0.5f * (p.x - lo.x) / size.x, (p.y - lo.y) / size.y) * 0.98f + Vector2(0.005f, 0.01f);
    out->SetUV(std::move(uv));
    // Tangents follow the UVs, so they are computed after the new ones are set.
    out->RecalculateTangents();
    return out;
}

std::shared_ptr<tb::Mesh> LoafMesh(float length, float width, float height) {
    // The cross-section: straight sides, softly squared bottom corners, a domed top.
    std::vector<Vector2> outline;
    // The dome starts at the shoulder: for a height of 1.9 that is 1.045, and the arc rises the
    // remaining 0.855.
    const float half = 0.5f * width, shoulder = 0.55f * height;
    const int arc = 20;
    outline.push_back({-half + 0.12f, 0.0f});
    outline.push_back({half - 0.12f, 0.0f});
    outline.push_back({half, 0.12f});
    for (int i = 0; i <= arc; ++i) {
        const float a = tb::Mathf::PI * static_cast<float>(i) / static_cast<float>(arc);
        outline.push_back({half * std::cos(a), shoulder + (height - shoulder) * std::sin(a)});
    }
    outline.push_back({-half, 0.12f});
    tb::ExtrudeOptions o;
    o.depth = length;
    o.bevelRadius = 0.14f;
    o.bevelSegments = 3;
    return Finish(tb::ProceduralMesh::Extrude(outline, {}, o),
                  tb::Matrix4x4::Rotate(tb::Quaternion::Euler(0, 90, 0)), "Loaf");
}

// The outline is the wedge seen from above, its tip at +x. The turn about x makes the extrusion
// depth the height, and the lift, applied after the turn, sets the underside on y = 0.
std::shared_ptr<tb::Mesh> WedgeMesh(float length, float width, float height) {
    const std::vector<Vector2> outline = {
        {-0.5f * length, -0.5f * width}, {0.5f * length, 0.0f}, {-0.5f * length, 0.5f * width}};
    tb::ExtrudeOptions o;
    o.depth = height;
    o.bevelRadius = 0.05f;
    o.bevelSegments = 2;
    return Finish(tb::ProceduralMesh::Extrude(outline, {}, o),
                  tb::Matrix4x4::Translate({0, 0.5f * height, 0}) *
                      tb::Matrix4x4::Rotate(tb::Quaternion::Euler(-90, 0, 0)),
                  "Cheese");
}

std::shared_ptr<tb::Mesh> SlabMesh(Vector3 size, float radius, const char* name) {
    return Finish(tb::ProceduralMesh::RoundedBox(size, radius, 4),
                  tb::Matrix4x4::Translate({0, 0.5f * size.y, 0}), name);
}

struct ItemLook {
    std::string name;
    std::shared_ptr<tb::Mesh> mesh;
    std::shared_ptr<tb::Texture2D> texture;
    float curlRadius;
    bool katana = false;
};

// The parts of an item or of a half: everything but the mesh.
tb::SceneObject* ItemParts(const ItemLook& look, tb::Transform* parent) {
    tb::SceneObject* o = tb::SceneObject::Create(look.name, parent);
    o->SetTag("Item");
    o->AddComponent<tb::MeshFilter>();
    CurlShape shape;
    shape.top = kKnifeTop;
    shape.drop = kKnifeDrop;
    shape.radius = look.curlRadius;
    shape.local = look.katana;
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(CurlMaterial(look.texture, shape));
    o->AddComponent<tb::MeshCollider>()->SetConvex(true);
    auto* body = o->AddComponent<tb::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetMass(0.4f);
    // Cut faces take their UVs from the right half, the part that Finish leaves free.
    o->AddComponent<tb::TargetUvMapper>()->target = tb::Rect(0.5f, 0.0f, 0.5f, 1.0f);
    o->AddComponent<tb::AsyncSliceable>();
    return o;
}

tb::Prefab ItemPrefab(ItemLook look, Vector3 at) {
    // The template and the factories of its items hold the same look, which therefore lives as
    // long as the last of them.
    auto shared = std::make_shared<ItemLook>(std::move(look));
    return tb::Prefab([shared, at](tb::Transform* parent) {
        tb::SceneObject* o = ItemParts(*shared, parent);
        o->GetTransform().SetLocalPosition(at);
        o->GetComponent<tb::MeshFilter>()->SetSharedMesh(shared->mesh);
        o->GetComponent<tb::MeshCollider>()->SetSharedMesh(shared->mesh);
        o->AddComponent<tb::PieceFactory>()->build = [shared](const tb::SceneObject&) {
            return ItemParts(*shared, nullptr);
        };
        return o;
    });
}

}  // namespace

std::vector<tb::Prefab> SlicingItems() {
    // Each starts with its front a little short of the blade.
    const Vector3 start(-2.9f, 0.0f, 0.0f);
    // Mesh and picture must agree on the size: the cut shows z by y, so the picture is painted for
    // 1.7 by 1.6. At the start the cake's front is at -2.9 + 1.4 = -1.5.
    const Vector3 cake(2.8f, 1.6f, 1.7f);
    return {
        // Curl radii of about the items' heights: the slice leans out and rolls a little at its top.
        ItemPrefab({"Loaf", LoafMesh(3.0f, 1.7f, 1.9f), LoafTexture(), 1.6f}, start),
        ItemPrefab({"Cheese", WedgeMesh(3.0f, 1.9f, 1.3f), CheeseTexture(), 1.1f}, start),
        ItemPrefab({"Cake", SlabMesh(cake, 0.08f, "Cake"), CakeTexture(cake.z, cake.y), 1.3f}, start),
        ItemPrefab({"Soap", SlabMesh({2.5f, 0.95f, 1.45f}, 0.3f, "Soap"), SoapTexture(), 0.8f}, start),
    };
}

// Centred on x = -0.6 and 2.2 long, the block reaches from -1.7 to 0.5, so it already lies across
// the cutting plane x = 0.
tb::Prefab MelonBlock() {
    const Vector3 size(2.2f, 1.2f, 1.2f);
    return ItemPrefab({"Melon", SlabMesh(size, 0.12f, "Melon"), MelonTexture(size.z, size.y), 1.0f, true},
                      {-0.6f, 0.0f, 0.0f});
}

}  // namespace Game_66
