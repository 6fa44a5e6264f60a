/*
 * Builds the clinic's scenery from primitive meshes: room, chair, lamp, side unit, tray and poster
 * frame, plus the button and switch meshes. Each piece lists its parts with local placements and
 * merges those that share a material into one mesh on one object. Parts that must move, switch or
 * carry something else stay separate objects, and the builders return these to the caller. Sizes
 * and positions are literal and fitted to one another, so moving one part often means moving its
 * neighbours.
 */
#include "toys/Game_10/ClinicArt.h"

#include <cmath>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Material.h"
#include "toys/Game_10/ToolArt.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"

namespace Game_10::ClinicArt {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::MeshPart;
using tb::Quaternion;
using tb::Vector3;
using toykit::Obj;
namespace Mesh = tb::ProceduralMesh;

// The lamp's handles repeat this colour as a literal, so a change here does not reach them.
constexpr Color kUpholstery{0.32f, 0.74f, 0.78f};
constexpr Color kChairShell{0.97f, 0.96f, 0.98f};
constexpr Color kMint{0.80f, 0.94f, 0.90f};

// Places a mesh in the space of the merged whole: scaled first, then turned by `euler` in degrees,
// then moved to `at`.
MeshPart Part(const std::shared_ptr<tb::Mesh>& mesh, Vector3 at, Vector3 euler = {},
              std::optional<Color> color = std::nullopt, Vector3 scale = Vector3::one()) {
    return {mesh, Matrix4x4::TRS(at, Quaternion::Euler(euler), scale), color};
}

}  // namespace

std::shared_ptr<tb::Material> Steel() {
    auto m = toykit::PlasticMaterial(Color(0.8f, 0.82f, 0.88f), 0.92f);
    m->SetFloat("_Specular", 0.8f);
    return m;
}

void BuildRoom() {
    // A tiled floor in two pastel tones, a mint wall over a teal dado, a white skirting.
    std::vector<MeshPart> floor;
    // One mesh serves all 108 places. Its side of 0.98 on a grid of 1 leaves joints of 0.02, and
    // its centre at -0.02 puts the top at y = 0.
    auto tile = Mesh::Box({0.98f, 0.04f, 0.98f});
    for (int x = -4; x <= 4; ++x) {
        for (int z = -8; z <= 3; ++z) {
            // The lowest bit of the sum alternates like a chessboard and works below zero too: -4
            // and -7 give -11, which is odd and dark, while -4 and -8 give -12, which is light.
            const bool dark = ((x + z) & 1) != 0;
            floor.push_back(Part(tile, {static_cast<float>(x), -0.02f, static_cast<float>(z) - 0.2f}, {},
                                 dark ? Color(0.80f, 0.84f, 0.96f) : Color(0.95f, 0.96f, 1.0f)));
        }
    }
    Obj("Floor").Mesh(tb::MergeMeshes(floor, "Floor"), toykit::PlasticMaterial(Color::white(), 0.5f));
    // Each layer stands a little further out, so no two faces share a plane: the wall's front is
    // at z = 2.6, the dado's at 2.53, the white strip's at 2.46 and the skirting's at 2.44. The
    // strip also covers the dado's top edge at y = 1.6.
    std::vector<MeshPart> wall = {
        Part(Mesh::Box({12.0f, 6.0f, 0.1f}), {0.0f, 4.3f, 2.65f}, {}, kMint),
        Part(Mesh::Box({12.0f, 1.6f, 0.14f}), {0.0f, 0.8f, 2.6f}, {}, Color(0.46f, 0.78f, 0.80f)),
        Part(Mesh::Box({12.0f, 0.1f, 0.2f}), {0.0f, 1.62f, 2.56f}, {}, Color::white()),
        Part(Mesh::Box({12.0f, 0.16f, 0.2f}), {0.0f, 0.08f, 2.54f}, {}, Color::white()),
    };
    Obj("Wall").Mesh(tb::MergeMeshes(wall, "Wall"), toykit::SiliconeMaterial(Color::white()));
    // A round clock on the wall, its hands at ten past ten.
    const Quaternion facing = Quaternion::FromToRotation(Vector3::up(), Vector3::back());
    // `facing` turns the cylinders' axis from up to -z, toward the room. The dial, the marks and
    // the two hands then sit at ever smaller z, so that each shows in front of the one before.
    std::vector<MeshPart> clock = {
        {Mesh::RoundedCylinder(0.36f, 0.08f, 0.03f, 3, 40), Matrix4x4::TRS({}, facing, Vector3::one()),
         Color(1.0f, 0.62f, 0.72f)},
        {Mesh::Cylinder(0.3f, 0.02f, 40), Matrix4x4::TRS({0, 0, -0.04f}, facing, Vector3::one()),
         Color::white()},
        Part(Mesh::RoundedBox({0.03f, 0.17f, 0.015f}, 0.007f), {-0.05f, 0.06f, -0.06f}, {0, 0, 52},
             Color(0.25f, 0.22f, 0.35f)),
        Part(Mesh::RoundedBox({0.025f, 0.24f, 0.015f}, 0.007f), {0.07f, 0.07f, -0.065f}, {0, 0, -60},
             Color(0.25f, 0.22f, 0.35f)),
    };
    for (int k = 0; k < 12; ++k) {
        // The angle is 30 degrees per hour in radians. Sine gives x and cosine y, so hour 0 is at
        // the top and hour 3 lands at (0.25, 0), its mark turned by -90 degrees to point outward.
        // Every third mark is longer.
        const float a = 0.5235988f * static_cast<float>(k);
        clock.push_back(Part(Mesh::Box({0.02f, k % 3 ? 0.03f : 0.05f, 0.01f}),
                             {0.25f * std::sin(a), 0.25f * std::cos(a), -0.055f},
                             {0, 0, -30.0f * static_cast<float>(k)}, Color(0.55f, 0.52f, 0.66f)));
    }
    Obj("Clock")
        .At({1.45f, 4.45f, 2.52f})
        .Mesh(tb::MergeMeshes(clock, "Clock"), toykit::PlasticMaterial(Color::white(), 0.7f));
}

void BuildChair() {
    std::vector<MeshPart> cushions = {
        // The backrest behind the patient and the headrest behind the head.
        Part(Mesh::RoundedBox({2.1f, 2.3f, 0.42f}, 0.2f), {0.0f, 2.05f, 1.2f}, {-6, 0, 0}),
        Part(Mesh::RoundedBox({1.5f, 0.75f, 0.4f}, 0.2f), {0.0f, 3.25f, 1.25f}, {-10, 0, 0}),
        Part(Mesh::RoundedBox({2.0f, 0.36f, 1.5f}, 0.16f), {0.0f, 0.92f, 0.35f}),
        // Armrests.
        Part(Mesh::RoundedBox({0.3f, 0.22f, 1.3f}, 0.1f), {-1.05f, 1.45f, 0.3f}),
        Part(Mesh::RoundedBox({0.3f, 0.22f, 1.3f}, 0.1f), {1.05f, 1.45f, 0.3f}),
    };
    Obj("ChairCushions")
        .Mesh(tb::MergeMeshes(cushions, "ChairCushions"), toykit::SiliconeMaterial(kUpholstery));
    // The shell is apart from the cushions because it takes another material. Its column runs from
    // y = 0.03 to 0.65, sinking into both the foot, whose top is at 0.1, and the seat pan, whose
    // underside is at 0.62, so no gap shows.
    std::vector<MeshPart> shell = {
        Part(Mesh::RoundedBox({2.2f, 0.16f, 1.6f}, 0.07f), {0.0f, 0.7f, 0.35f}),
        Part(Mesh::Cylinder(0.22f, 0.62f), {0.0f, 0.34f, 0.45f}),
        Part(Mesh::RoundedCylinder(0.8f, 0.1f, 0.05f), {0.0f, 0.05f, 0.45f}),
        Part(Mesh::Box({0.1f, 0.4f, 0.1f}), {-1.05f, 1.15f, 0.3f}),
        Part(Mesh::Box({0.1f, 0.4f, 0.1f}), {1.05f, 1.15f, 0.3f}),
    };
    Obj("ChairShell").Mesh(tb::MergeMeshes(shell, "ChairShell"), toykit::PlasticMaterial(kChairShell, 0.75f));
}

// Returns only the light, the parent of the glow and the beam, so switching that one object leaves
// the arm and dish in view. `aimAt` must lie more than 0.1 from the head, or the beam's length is
// not positive.
tb::SceneObject* BuildLamp(Vector3 aimAt, bool on) {
    // The arm comes down from the ceiling on the right.
    const std::vector<Vector3> arm = tb::SweepPath::Smooth(
        std::vector<Vector3>{
            {1.9f, 6.2f, 0.8f}, {1.55f, 5.45f, 0.2f}, {1.0f, 5.05f, -0.45f}, {0.55f, 4.85f, -0.85f}},
        8);
    Obj("LampArm").Mesh(Mesh::Tube(arm, 0.07f, 14), toykit::PlasticMaterial(kChairShell, 0.8f));
    Obj head("LampHead");
    // The arm's last point lies close to this spot; move the two together or the head comes away
    // from its arm.
    head.At({0.42f, 4.7f, -0.95f});
    // The head's forward axis now points at the target, so the dish, lens and beam are laid out
    // along local +z and need no aiming of their own.
    head.Transform().LookAt(aimAt);
    // A dish opening toward what it lights, with a rim and a handle each side.
    const std::vector<tb::Vector2> dish{{0.0f, -0.2f},  {0.28f, -0.16f}, {0.42f, -0.02f}, {0.45f, 0.06f},
                                        {0.45f, 0.06f}, {0.38f, 0.06f},  {0.3f, -0.05f},  {0.0f, -0.08f}};
    std::vector<MeshPart> parts = {
        {Mesh::Lathe(dish, 40),
         Matrix4x4::Rotate(Quaternion::FromToRotation(Vector3::up(), Vector3::forward())), kChairShell},
        Part(Mesh::Capsule(0.05f, 0.3f, 12, 4), {-0.5f, 0.0f, 0.0f}, {0, 0, 90}, Color(0.32f, 0.74f, 0.78f)),
        Part(Mesh::Capsule(0.05f, 0.3f, 12, 4), {0.5f, 0.0f, 0.0f}, {0, 0, 90}, Color(0.32f, 0.74f, 0.78f)),
    };
    Obj("Dish", head).Mesh(tb::MergeMeshes(parts, "LampDish"), toykit::PlasticMaterial(Color::white(), 0.8f));
    Obj("Lens", head)
        .At({0, 0, -0.03f})
        .Euler({90, 0, 0})
        .Mesh(Mesh::Cylinder(0.32f, 0.02f, 32), toykit::PlasticMaterial(Color(0.75f, 0.78f, 0.82f), 0.9f));

    Obj light("LampLight", head);
    auto glow = tb::Material::Create("Unlit");
    glow->SetColor("_Color", Color(1.0f, 0.97f, 0.82f));
    // The glow lies just in front of the grey lens, which spans z = -0.04 to -0.02. Lit, it covers
    // most of the lens; switched off, it leaves the lens showing.
    Obj("Glow", light).At({0, 0, 0.0f}).Euler({90, 0, 0}).Mesh(Mesh::Cylinder(0.31f, 0.025f, 32), glow);
    // The beam: a soft cone of light added over what it crosses.
    const float reach = (aimAt - head.Transform().Position()).Magnitude() - 0.1f;
    auto beam = tb::Material::Create("Unlit/Transparent");
    beam->SetColor("_Color", Color(1.0f, 0.95f, 0.7f, 0.08f));
    beam->SetInt("_SrcBlend", 5);
    beam->SetInt("_DstBlend", 1);
    // Without depth writes the see-through cone does not hide things behind it that are drawn
    // later.
    beam->SetInt("_ZWrite", 0);
    beam->SetInt("_Cull", 0);
    // Open at both ends, so it fades into the face instead of ending on a rim.
    const std::vector<tb::Vector2> cone{{0.62f, 0.5f * reach}, {0.3f, -0.5f * reach}};
    // Moving the cone by half its length puts the narrow end at the head and the wide end toward
    // the target: a reach of 4 runs from z = 0 to 4, widening from 0.3 to 0.62.
    Obj("Beam", light)
        .At({0, 0, 0.5f * reach})
        .Rotation(Quaternion::FromToRotation(Vector3::up(), Vector3::forward()))
        .Mesh(Mesh::Lathe(cone, 32), beam);
    light->SetActive(on);
    return light;
}

// `at` is the centre of the cabinet, not its foot. The foot's underside is 1.64 lower, so the unit
// stands on the floor when `at.y` is 1.64.
SideUnit BuildSideUnit(Vector3 at) {
    Obj unit("SideUnit");
    unit.At(at);
    std::vector<MeshPart> parts = {
        Part(Mesh::RoundedBox({0.62f, 0.7f, 0.5f}, 0.1f), {0, 0, 0}),
        Part(Mesh::Cylinder(0.07f, 1.3f), {0, -0.95f, 0.05f}, {}, Color(0.85f, 0.86f, 0.9f)),
        Part(Mesh::RoundedCylinder(0.3f, 0.08f, 0.03f), {0, -1.6f, 0.05f}, {}, Color(0.85f, 0.86f, 0.9f)),
    };
    unit.Mesh(tb::MergeMeshes(parts, "SideUnit"), toykit::PlasticMaterial(Color(1.0f, 0.86f, 0.9f), 0.7f));
    Obj panel("Panel", unit);
    panel.At({0.0f, 0.38f, -0.05f})
        .Euler({-38.0f, 0.0f, 0.0f})
        .Mesh(Mesh::RoundedBox({0.58f, 0.06f, 0.46f}, 0.03f),
              toykit::PlasticMaterial(Color(0.98f, 0.98f, 1.0f), 0.8f));
    // An empty mount for whatever the caller hangs on the front. At z = -0.26 it clears the
    // cabinet's face, which is at -0.25, by 0.01.
    Obj front("Front", unit);
    front.At({0.0f, 0.02f, -0.26f});
    return {&panel.Transform(), &front.Transform()};
}

std::shared_ptr<tb::Mesh> ButtonBase() {
    return Mesh::Torus(0.085f, 0.02f, 28, 8);
}

std::shared_ptr<tb::Mesh> ButtonCap() {
    auto cap = Mesh::RoundedCylinder(0.075f, 0.07f, 0.03f, 4, 28);
    // Lowering the mesh by half its height of 0.07 brings the top face to the origin, so the cap
    // is positioned by its top.
    std::vector<MeshPart> parts = {{cap, Matrix4x4::Translate({0.0f, -0.035f, 0.0f})}};
    return tb::MergeMeshes(parts, "ButtonCap");
}

std::shared_ptr<tb::Mesh> SwitchPlate() {
    // The grey slot reaches z = -0.035 while the plate ends at -0.02, so the slot stands out on
    // the -z side, and that side must face the viewer.
    std::vector<MeshPart> parts = {
        Part(Mesh::RoundedBox({0.3f, 0.38f, 0.04f}, 0.04f), {}),
        Part(Mesh::RoundedBox({0.1f, 0.2f, 0.03f}, 0.02f), {0, 0, -0.02f}, {}, Color(0.82f, 0.82f, 0.86f)),
    };
    return tb::MergeMeshes(parts, "SwitchPlate");
}

std::shared_ptr<tb::Mesh> SwitchLever() {
    // The knob sits at y = 0.16 and the stem's foot near the origin, so turning the object swings
    // the knob about its foot.
    std::vector<MeshPart> parts = {
        Part(Mesh::Capsule(0.03f, 0.18f, 12, 4), {0, 0.07f, 0}),
        Part(Mesh::UvSphere(0.05f, 16, 8), {0, 0.16f, 0}),
    };
    return tb::MergeMeshes(parts, "SwitchLever");
}

void BuildTray(Vector3 at) {
    Obj tray("Tray");
    // The rest of the tray's objects are children of this one and share its tilt; their positions
    // are in tray space.
    tray.At(at).Euler({-14.0f, -8.0f, 0.0f});
    std::vector<MeshPart> parts = {
        Part(Mesh::RoundedBox({0.78f, 0.04f, 0.5f}, 0.02f), {}),
        Part(Mesh::RoundedBox({0.8f, 0.06f, 0.04f}, 0.02f), {0, 0.03f, -0.25f}),
        Part(Mesh::RoundedBox({0.8f, 0.06f, 0.04f}, 0.02f), {0, 0.03f, 0.25f}),
        Part(Mesh::RoundedBox({0.04f, 0.06f, 0.5f}, 0.02f), {-0.39f, 0.03f, 0}),
        Part(Mesh::RoundedBox({0.04f, 0.06f, 0.5f}, 0.02f), {0.39f, 0.03f, 0}),
    };
    tray.Mesh(tb::MergeMeshes(parts, "Tray"), Steel());
    // Its arm to the chair.
    Obj("TrayArm", tray)
        .At({-0.3f, -0.25f, 0.15f})
        .Euler({0, 0, 30})
        .Mesh(Mesh::Cylinder(0.04f, 0.5f), Steel());
    // The tools lie on it at rest, a third of their size.
    const std::shared_ptr<tb::Mesh> tools[] = {ToolArt::Drill(), ToolArt::File(), ToolArt::Pick()};
    std::vector<MeshPart> rest;
    for (int k = 0; k < 3; ++k) {
        // The tools lie at x = -0.25, -0.05 and 0.15, clear of the cup at 0.26. The turn of -90
        // degrees lays their upward axis along the tray's -z.
        const float x = -0.25f + 0.2f * static_cast<float>(k);
        rest.push_back(Part(tools[k], {x, 0.06f, 0.18f}, {-90.0f, 0.0f, 0.0f}, std::nullopt,
                            Vector3(0.34f, 0.34f, 0.34f)));
    }
    Obj("ToolsAtRest", tray)
        .Mesh(tb::MergeMeshes(rest, "ToolsAtRest"), toykit::PlasticMaterial(Color::white(), 0.85f));
    // A paper rinsing cup.
    Obj("Cup", tray)
        .At({0.26f, 0.14f, -0.12f})
        .Mesh(Mesh::Frustum(0.07f, 0.09f, 0.22f, 24),
              toykit::PlasticMaterial(Color(0.56f, 0.8f, 1.0f), 0.5f));
}

// `size` is the side of the square picture. The added 0.12 leaves a border of 0.06 all round, so a
// size of 1 gives a frame of 1.12. The frame is 0.06 deep about its centre, so a picture hung on
// the returned transform must sit more than 0.03 out to be seen.
tb::Transform* BuildPosterFrame(Vector3 at, float size) {
    Obj frame("PosterFrame");
    frame.At(at).Mesh(Mesh::RoundedBox({size + 0.12f, size + 0.12f, 0.06f}, 0.05f),
                      toykit::PlasticMaterial(Color(1.0f, 0.82f, 0.44f), 0.6f));
    return &frame.Transform();
}

}  // namespace Game_10::ClinicArt
