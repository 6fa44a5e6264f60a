/*
 * Turns a flat board design into a prefab. MakeParts does the costly work once, building meshes,
 * texture, physics surface and wall layout, and BuildBoard assembles a fresh tree of scene objects
 * from those shared parts on each instantiation. Plate, bumper, colliders and halves all hang
 * under the middle pivot, so tilting it moves what is seen and what the dice hit together. Below
 * that pivot everything is in design units, with z rising from the plate's face.
 */
#include "toys/Game_PopItDice/BoardTemplate.h"

#include <algorithm>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BoardMeshes.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/kit/mesh/Outline2D.h"
#include "toys/kit/mesh/PopPlateMesh.h"

namespace Game_PopItDice {

using tb::Color;
using tb::Vector2;
using tb::Vector3;

namespace {

// The plate's face is at z = 0, so its back is at -0.16.
constexpr float kPlateThickness = 0.16f;
// The bubbles float a hair above the plate so their lips never fight its face for depth.
constexpr float kBubbleLift = 0.002f;
constexpr float kRimRadius = 0.1f;
constexpr float kRimInset = 0.02f;
// The dice roll on a floor just above the plate (they graze the domes rather than sink into them)
// and are kept on the board by walls inside the bumper, taller than any bounce.
constexpr float kFloorTop = 0.03f;
// Matches the bumper's inner edge, 0.02 + 0.1, so dice appear to stop against the bumper although
// they hit an unseen wall.
constexpr float kWallInset = 0.12f;
constexpr float kWallHeight = 0.42f;
constexpr float kWallThickness = 0.3f;

// Returns a new material on each call, so a caller can adjust its own without changing another's,
// as the bumper does with its glossiness.
std::shared_ptr<tb::Material> Silicone(Color color, bool twoSided) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", 0.45f);
    m->SetFloat("_Specular", 0.28f);
    m->SetColor("_RimColor", Color(1, 1, 1, 0.18f));
    // Turns back-face culling off, so the inside of the surface is drawn too.
    if (twoSided) m->SetInt("_Cull", 0);
    return m;
}

// One surface serves both the floor and the walls, so dice grip and bounce alike on either.
std::shared_ptr<tb::PhysicMaterial> BoardSurface() {
    auto surface = std::make_shared<tb::PhysicMaterial>();
    surface->name = "Silicone";
    surface->dynamicFriction = 0.55f;
    surface->staticFriction = 0.7f;
    surface->bounciness = 0.2f;
    return surface;
}

// A prism of the outline from the plate's back face up to the floor the dice rest on.
std::shared_ptr<tb::Mesh> FloorHull(const std::vector<Vector2>& outline) {
    std::vector<Vector3> points;
    // Thins the outline to fewer than 96 points, each used at two heights: 300 points give a step
    // of 6 and 50 points, or 100 vertices. An outline under 48 points would give a step of 0,
    // which would never advance, hence the minimum of 1.
    const size_t step = std::max<size_t>(1, outline.size() / 48);
    for (size_t i = 0; i < outline.size(); i += step) {
        for (const float z : {-kPlateThickness, kFloorTop})
            points.emplace_back(outline[i].x, outline[i].y, z);
    }
    auto mesh = tb::Mesh::Create("BoardFloor");
    mesh->SetVertices(std::move(points));
    // Points without triangles suffice because the collider that takes this mesh is set to convex.
    return mesh;
}

// What all boards from one template share; it is const once made. The three wall lists run in
// parallel, so index i describes the same wall in each.
struct BoardParts {
    BoardDesign design;
    std::shared_ptr<tb::Mesh> plate;
    std::shared_ptr<tb::Mesh> rim;
    std::shared_ptr<tb::Mesh> bubble;
    std::shared_ptr<tb::Mesh> floor;
    HalvesTexture halves;
    std::vector<Vector2> wallCentres;
    std::vector<Vector2> wallDirections;
    std::vector<float> wallLengths;
    std::shared_ptr<tb::PhysicMaterial> surface;
};

std::shared_ptr<const BoardParts> MakeParts(const BoardDesign& design) {
    auto parts = std::make_shared<BoardParts>();
    parts->design = design;
    const DuelBubbleShape bubble;
    toykit::PopPlateShape plate;
    plate.outline = design.outline;
    for (const Vector2& c : design.bubbles) {
        plate.holes.push_back(c);
        // The design lists only player 1's bubbles, so each hole is mirrored through y = 0 just as
        // BuildHalf mirrors the bubbles. The two must agree or domes would sit on solid plate.
        plate.holes.emplace_back(c.x, -c.y);
    }
    // 0.17 + 0.75 * 0.028 = 0.191, between the dome's base at 0.17 and the lip's edge at 0.198.
    // The dome can pass through the hole while the lip still hides its edge.
    plate.holeRadius = bubble.radius + 0.75f * bubble.lip;
    plate.holeSegments = bubble.segments;
    plate.frontZ = 0.0f;
    plate.backZ = -kPlateThickness;
    plate.edgeSegments = 8;
    parts->plate = toykit::PopPlateMesh(plate);
    // Centred at z = 0.055, so the bumper reaches up to 0.155 and its underside sinks 0.045 below
    // the plate's face, leaving no gap.
    parts->rim = RimTubeMesh(design.outline, kRimRadius, kRimInset, kRimRadius * 0.55f);
    parts->bubble = DuelBubbleMesh(bubble);
    parts->floor = FloorHull(design.outline);
    // The blend ends at 0.36 * 0.8 = 0.288, inside the bubble-free strip, so every bubble stands
    // on its half's full colour. BoardIcon uses the same factor, and the two should change
    // together.
    parts->halves = MakeHalvesTexture(design.plateNear, design.plateFar, design.plateMiddle,
                                      kMiddleStrip * 0.8f, kBoardHalfSize.y);
    parts->surface = BoardSurface();

    // Walls along a coarse copy of the outline, their inner faces kWallInset inside it.
    std::vector<Vector2> loop = design.outline;
    // The outward direction below is only outward on a counter-clockwise loop; on a clockwise one
    // the walls would shift inward over the board.
    if (toykit::Outline2D::SignedArea2(loop) < 0.0f) std::reverse(loop.begin(), loop.end());
    float perimeter = 0.0f;
    for (size_t i = 0; i < loop.size(); ++i) perimeter += (loop[(i + 1) % loop.size()] - loop[i]).Magnitude();
    // Gives about 28 walls whatever the outline's length.
    loop = toykit::Outline2D::Resample(loop, perimeter / 28.0f);
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = loop[i], b = loop[(i + 1) % loop.size()];
        const Vector2 along = b - a;
        const Vector2 out = Vector2(along.y, -along.x).Normalized();
        // The centre moves out by 0.15 - 0.12 = 0.03, and half the thickness back from there puts
        // the inner face 0.12 inside the line. The thickness thus lies mostly outside, where it
        // takes no room from the dice.
        parts->wallCentres.push_back((a + b) * 0.5f + out * (0.5f * kWallThickness - kWallInset));
        parts->wallDirections.push_back(along.Normalized());
        // A little longer than the side, so neighbouring walls overlap at the corners.
        parts->wallLengths.push_back(along.Magnitude() + kWallThickness * 0.6f);
    }
    return parts;
}

tb::SceneObject* MeshObject(const std::string& name, tb::Transform* parent, std::shared_ptr<tb::Mesh> mesh,
                            std::shared_ptr<tb::Material> material) {
    tb::SceneObject* o = tb::SceneObject::Create(name, parent);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

// Builds one player's bubbles under their own object. The bubbles of a half share one mesh and one
// material, and bubble i of either half is the mirror image of bubble i of the other.
PlayerChess* BuildHalf(const BoardParts& parts, tb::Transform* middle, int player) {
    const BoardDesign& d = parts.design;
    tb::SceneObject* half = tb::SceneObject::Create("Half_" + std::to_string(player), middle);
    auto* chess = half->AddComponent<PlayerChess>();
    const float side = player == 1 ? 1.0f : -1.0f;
    // Two-sided because a popped bubble has a negative z scale: the dome then hangs below the
    // plate and the player looks into its inside.
    auto material = Silicone(player == 1 ? d.bubbleNear : d.bubbleFar, true);
    const DuelBubbleShape shape;
    for (size_t i = 0; i < d.bubbles.size(); ++i) {
        const Vector2 at(d.bubbles[i].x, d.bubbles[i].y * side);
        tb::SceneObject* o = MeshObject("Bubble_" + std::to_string(player) + "_" + std::to_string(i),
                                        &half->GetTransform(), parts.bubble, material);
        o->SetLayer(kBubbleLayer);
        o->GetTransform().SetLocalPosition({at.x, at.y, kBubbleLift});
        // A trigger: the pointer ray finds it, the dice roll over it.
        auto* collider = o->AddComponent<tb::BoxCollider>();
        // The box is 0.396 wide, less than the smallest pitch of 0.43 in BoardDesigns, so
        // neighbouring boxes do not overlap. In z it runs from -0.04 to 0.12 around the bubble's
        // base, which encloses the 0.085 dome.
        const float reach = 2.0f * (shape.radius + shape.lip);
        collider->SetSize({reach, reach, 0.16f});
        collider->SetCenter({0.0f, 0.0f, 0.04f});
        collider->SetIsTrigger(true);
        o->AddComponent<BubbleChess>();
    }
    return chess;
}

tb::SceneObject* BuildBoard(const BoardParts& parts, tb::Transform* parent) {
    const BoardDesign& d = parts.design;
    tb::SceneObject* root = tb::SceneObject::Create("Board_" + d.name, parent);
    auto* board = root->AddComponent<BoardChess>();

    tb::SceneObject* middle = tb::SceneObject::Create(BoardChess::kMiddle, &root->GetTransform());
    // Forward up, local up toward player 1: board x is world x, board y is world -z.
    middle->GetTransform().SetLocalRotation(
        tb::Quaternion::LookRotation(Vector3::up(), Vector3(0.0f, 0.0f, -1.0f)));
    // A child of the root rather than of the pivot, so the throw point stays put while the board
    // tilts.
    tb::SceneObject* point = tb::SceneObject::Create(BoardChess::kMiddlePoint, &root->GetTransform());
    point->GetTransform().SetLocalPosition({0.0f, kMiddlePointHeight, 0.0f});
    tb::Transform* m = &middle->GetTransform();

    // White leaves the halves texture's colours untinted. Materials are made per board, unlike the
    // meshes and the texture.
    auto plateMaterial = Silicone(Color::white(), false);
    plateMaterial->SetMainTexture(parts.halves.texture);
    plateMaterial->SetVector("_MainTex_ST", parts.halves.st);
    MeshObject("Plate", m, parts.plate, plateMaterial);
    auto rimMaterial = Silicone(d.rim, false);
    rimMaterial->SetFloat("_Glossiness", 0.6f);
    MeshObject("Bumper", m, parts.rim, rimMaterial);

    tb::SceneObject* floor = tb::SceneObject::Create("Floor", m);
    auto* hull = floor->AddComponent<tb::MeshCollider>();
    // Set before the mesh is assigned, since the floor mesh has no triangles and is only usable as
    // a hull of its points.
    hull->SetConvex(true);
    hull->SetSharedMesh(parts.floor);
    hull->SetSharedMaterial(parts.surface);
    tb::SceneObject* walls = tb::SceneObject::Create("Walls", m);
    for (size_t i = 0; i < parts.wallCentres.size(); ++i) {
        tb::SceneObject* wall = tb::SceneObject::Create("Wall_" + std::to_string(i), &walls->GetTransform());
        // Raised by half its height, so the wall stands from z = 0 to 0.42.
        wall->GetTransform().SetLocalPosition(
            {parts.wallCentres[i].x, parts.wallCentres[i].y, 0.5f * kWallHeight});
        const Vector2 dir = parts.wallDirections[i];
        // Turns the box's x axis, its length, along the outline's side; its y axis then carries
        // the thickness across it.
        wall->GetTransform().SetLocalRotation(
            tb::Quaternion::FromToRotation(Vector3::right(), Vector3(dir.x, dir.y, 0.0f)));
        auto* box = wall->AddComponent<tb::BoxCollider>();
        box->SetSize({parts.wallLengths[i], kWallThickness, kWallHeight});
        box->SetSharedMaterial(parts.surface);
    }

    board->_chess_1 = BuildHalf(parts, m, 1);
    board->_chess_2 = BuildHalf(parts, m, 2);
    board->numberBubbles = static_cast<int>(d.bubbles.size());
    return root;
}

}  // namespace

tb::Prefab MakeBoardTemplate(const BoardDesign& design) {
    std::shared_ptr<const BoardParts> parts = MakeParts(design);
    // The lambda holds the shared parts, which keeps them alive as long as the prefab can still
    // build boards.
    return tb::Prefab([parts](tb::Transform* parent) { return BuildBoard(*parts, parent); });
}

}  // namespace Game_PopItDice
