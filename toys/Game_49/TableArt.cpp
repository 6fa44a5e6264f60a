/*
 * Builds the pinball table's meshes, materials and animated looks in code, with nothing loaded
 * from disk. The table's shapes come from Table: its outlines feed the extrusions, its rail paths
 * the sweep, its bumper list the pools of light. The camera looks along +Z, so a smaller z is
 * nearer to it, and the cabinet, rails and apron have their depths baked into their vertices. Flat
 * pictures are painted as signed distance shapes into textures, which then go into materials. The
 * bumper and star builders make a small tree of objects and return the animator that plays their
 * named states.
 */
#include "toys/Game_49/TableArt.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Matrix4x4.h"
#include "platform/mesh/Extrude.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/Sweep.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/tile/TileArt.h"

namespace Game_49::TableArt {

namespace {

using tb::Color;
using tb::Vector2;
using tb::Vector3;
using toykit::Obj;
using namespace toykit::TileArt;
namespace Sdf = tb::Sdf;

// The slab's centre is half of this behind its face, so kPlayfieldZ less half the depth gives the
// face, at z = kBallRadius. CabinetMesh and RailMesh both start from that sum.
constexpr float kPlayfieldDepth = 0.05f;
// Depths: the ball rolls at z = 0 (the physics' plane); the playfield lies behind it at the
// ball's radius, so the ball sits on it; the rails stand proud of both.
constexpr float kPlayfieldZ = Table::kBallRadius + 0.5f * kPlayfieldDepth;
constexpr float kCabinetDepth = 0.3f;

// Navy is the bottom of the playfield's gradient and also the bleed colour of its texture; violet
// is the top.
const Color kNavy{0.07f, 0.09f, 0.30f};
const Color kViolet{0.36f, 0.14f, 0.52f};

// A box around the inner outline, whose picture the playfield's face fits.
struct Box {
    Vector2 min, max;
};
// PaintPlayfield and PlayfieldMaterial both measure the outline through this, so the picture's
// origin and the texture's proportions come from the same box.
Box OutlineBox() {
    // The box starts inside out, so the first point replaces all four limits. The outline must
    // have points, or these huge values would be returned.
    Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Vector2& p : Table::InnerOutline()) {
        b.min = Vector2(std::min(b.min.x, p.x), std::min(b.min.y, p.y));
        b.max = Vector2(std::max(b.max.x, p.x), std::max(b.max.y, p.y));
    }
    return b;
}

// A signed distance to an upward-pointing chevron: two thick segments that meet at the tip, joined
// by taking the smaller distance. With size 0.8 the arm is 0.44, so the outer ends lie at x =
// -0.44 and 0.44, y = -0.22, and the tip at y = 0.088.
float Chevron(Vector2 p, Vector2 at, float size) {
    const Vector2 q = p - at;
    const float arm = 0.55f * size;
    return std::min(Sdf::Segment(q, {-arm, -0.5f * arm}, {0, 0.2f * arm}, 0.07f * size),
                    Sdf::Segment(q, {arm, -0.5f * arm}, {0, 0.2f * arm}, 0.07f * size));
}

// Paints from back to front, so each layer lies over those before it. Positions are written in
// table coordinates and have midY taken off, because the painter's origin is the middle of the
// box; x is used as it is, which relies on the outline being centred on x = 0.
void PaintPlayfield(tb::SdfPainter& painter) {
    const Box box = OutlineBox();
    const float halfH = 0.5f * (box.max.y - box.min.y);
    const float midY = 0.5f * (box.max.y + box.min.y);
    // The painter's units are the table's, centred on the box.
    const auto table = [midY](Vector2 p) { return Vector2(p.x, p.y + midY); };
    // A constant distance far below zero counts as deep inside a shape, so the fill covers the
    // whole picture.
    const float everywhere = -100.0f;
    painter.FillShaded([=](Vector2) { return everywhere; },
                       [=](Vector2 p) {
                           const Vector2 t = table(p);
                           // Runs from 0 at the bottom of the outline to 1 at its top. The clamp
                           // holds the end colours for points outside the box.
                           const float up = std::clamp((t.y - box.min.y) / (2 * halfH), 0.0f, 1.0f);
                           Color c = Mix(kNavy, kViolet, Smooth(0.0f, 1.0f, up));
                           // A faint grid of dots, the arcade's printed board.
                           const float gx = t.x / 0.42f - std::round(t.x / 0.42f);
                           // Subtracting the nearest whole number leaves the offset from the
                           // closest dot, in cells from -0.5 to 0.5. At t.y = 1.0 that is 2.381 -
                           // 2 = 0.381, well clear of a dot.
                           const float gy = t.y / 0.42f - std::round(t.y / 0.42f);
                           // Full strength within 0.06 of a cell from the dot's centre and gone at
                           // 0.1, so a dot is about 0.04 table units in radius with a soft edge.
                           const float dot = 1.0f - Smooth(0.06f, 0.1f, std::sqrt(gx * gx + gy * gy));
                           return Mix(c, Lighter(c, 0.25f), 0.5f * dot);
                       });
    // Pools of light under the bumpers, in their neon colours.
    const std::vector<Table::BumperSpec> bumpers = Table::Bumpers();
    for (size_t i = 0; i < bumpers.size(); ++i) {
        const Vector2 at = bumpers[i].at - Vector2(0, midY);
        // The pool reaches well past the bumper's own radius, so its light shows around the skirt.
        const float r = bumpers[i].radius * 2.3f;
        painter.FillShaded([=](Vector2 p) { return Sdf::Circle(p - at, r); },
                           [=](Vector2 p) {
                               const float d = (p - at).Magnitude() / r;
                               // The squared falloff brings the alpha to zero at the rim, so the
                               // pool has no visible edge: 0.42 at the centre, 0.105 halfway out,
                               // 0 at d = 1.
                               return WithAlpha(BumperNeon(i), 0.42f * (1.0f - d) * (1.0f - d));
                           });
        // A thin line inside the pool, at 0.78 * 2.3, or about 1.8 bumper radii.
        painter.Fill([=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - at, r * 0.78f), 0.025f); },
                     WithAlpha(Lighter(BumperNeon(i), 0.4f), 0.45f));
    }
    // The target ring in the middle of the table and its star.
    const Vector2 target = Vector2(0, 1.3f - midY);
    painter.Fill([=](Vector2 p) { return Sdf::Annular(Sdf::Circle(p - target, 0.75f), 0.04f); },
                 WithAlpha(Color(1.0f, 0.86f, 0.35f), 0.55f));
    painter.Fill([=](Vector2 p) { return Sdf::Star5(Sdf::Rotate(p - target, 0.0f), 0.42f, 0.45f); },
                 WithAlpha(Color(1.0f, 0.86f, 0.35f), 0.22f));
    // Chevrons up the middle and up both guides, toward the bumpers.
    for (int i = 0; i < 3; ++i) {
        // The three centres climb from y = -3.6 through -3.05 to -2.5 while the alpha grows from
        // 0.35 to 0.75, so the brightest chevron is the one nearest the bumpers.
        const Vector2 at(0, -3.6f + 0.55f * static_cast<float>(i) - midY);
        const float glow = 0.35f + 0.2f * static_cast<float>(i);
        painter.Fill([=](Vector2 p) { return Chevron(p, at, 0.8f); }, WithAlpha(kAmber, glow));
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            // The same climb on each side, mirrored by the sign of side: y runs from -2.6 to -1.6
            // and the alpha from 0.3 to 0.6.
            const Vector2 at(side * 3.3f, -2.6f + 0.5f * static_cast<float>(i) - midY);
            painter.Fill([=](Vector2 p) { return Chevron(p, at, 0.55f); },
                         WithAlpha(Color(0.45f, 0.9f, 1.0f), 0.3f + 0.15f * static_cast<float>(i)));
        }
    }
    // White lines along the guides into the flippers.
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 a(side * 3.7f, -3.55f - midY), b(side * 2.55f, -4.65f - midY);
        painter.Fill([=](Vector2 p) { return Sdf::Segment(p, a, b, 0.035f); },
                     WithAlpha(Color::white(), 0.5f));
    }
    // The drain is darker.
    painter.FillShaded(
        [=](Vector2 p) {
            return Sdf::RoundBox(p - Vector2(0, -7.9f - midY), {2.6f, 1.3f}, 0.5f);
        },
        [=](Vector2 p) {
            // The shade deepens downward: nothing at y = -6.7, 0.325 at -7.7 and the full 0.65
            // from -8.7 down. The division by 2 is the height of that fade.
            const float t = std::clamp((table(p).y + 8.7f) / 2.0f, 0.0f, 1.0f);
            return WithAlpha(Color(0.02f, 0.02f, 0.08f), 0.65f * (1.0f - t));
        });
}

}  // namespace

// The face's texture coordinates are fitted to the outline, so the picture must have the
// proportions of the outline's box, as PlayfieldMaterial gives it. The vertices stay around the
// mesh's own origin, unlike the cabinet's, so the slab has to be placed in depth by its object.
std::shared_ptr<tb::Mesh> PlayfieldMesh() {
    const std::vector<Vector2> outline = Table::InnerOutline();
    tb::ExtrudeOptions o;
    o.depth = kPlayfieldDepth;
    o.fitFaceUvs = true;
    auto mesh = tb::ProceduralMesh::Extrude(outline, {}, o);
    mesh->SetName("Playfield");
    return mesh;
}

std::shared_ptr<tb::Material> PlayfieldMaterial() {
    const Box box = OutlineBox();
    const int width = 512;
    // The height follows from the box's proportions, which keeps the texels square and the circles
    // round. A box 8 wide and 16 high would give 1024 rows.
    const int height =
        static_cast<int>(std::round(width * (box.max.y - box.min.y) / (box.max.x - box.min.x)));
    // Half the box's width as halfWidth makes one painter unit equal one table unit, which
    // PaintPlayfield's coordinates depend on.
    auto texture = tb::SdfArt::Texture(
        "Game_49.playfield",
        {.width = width, .height = height, .halfWidth = 0.5f * (box.max.x - box.min.x), .bleed = kNavy},
        PaintPlayfield);
    texture->SetFilter(tb::Texture::Filter::Trilinear);
    auto m = toykit::PictureMaterial(texture, 0.55f);
    m->SetFloat("_Specular", 0.25f);
    return m;
}

// The hole is the same outline the playfield is cut from, so the cabinet's inner wall meets the
// playfield's edge without a gap.
std::shared_ptr<tb::Mesh> CabinetMesh() {
    const std::vector<std::vector<Vector2>> holes = {Table::InnerOutline()};
    tb::ExtrudeOptions o;
    o.depth = kCabinetDepth;
    o.bevelRadius = 0.06f;
    o.bevelSegments = 2;
    auto mesh = tb::ProceduralMesh::Extrude(Table::CabinetOutline(), holes, o);
    // Its back on the playfield's face.
    std::vector<Vector3> v = mesh->Vertices();
    // The extrusion is centred on z = 0, so this puts its back at z = kBallRadius and its front
    // 0.3 nearer the camera. RailMesh works out that same front for the rails.
    for (Vector3& p : v) p.z += kPlayfieldZ - 0.5f * kPlayfieldDepth - 0.5f * kCabinetDepth;
    mesh->SetVertices(std::move(v));
    // The bounds have to follow, since the vertices were moved after the mesh was made.
    mesh->RecalculateBounds();
    mesh->SetName("Cabinet");
    return mesh;
}

std::shared_ptr<tb::Material> CabinetMaterial() {
    // Matte, so the key light leaves no glare on the broad sides.
    auto m = toykit::PlasticMaterial(Color(0.11f, 0.07f, 0.24f), 0.25f);
    m->SetFloat("_Specular", 0.08f);
    m->SetColor("_RimColor", Color(0.6f, 0.45f, 1.0f, 0.1f));
    return m;
}

// Sweeps one rounded profile along each of Table's rail paths and merges the bars into one mesh.
// The points are already in table coordinates and at their final depth.
std::shared_ptr<tb::Mesh> RailMesh() {
    // A rounded bar of a profile: its width across the edge, its height toward the camera.
    std::vector<Vector2> profile;
    const Vector2 half(0.19f, 0.12f);
    const float round = 0.1f;
    for (int corner = 0; corner < 4; ++corner) {
        // The centre of each corner's arc is set in from the corner by the rounding radius, at
        // (0.09, 0.02) for corner 0. The corners go anticlockwise from the upper right, matching
        // the quarter turns of the angle below.
        const Vector2 c((corner == 0 || corner == 3) ? half.x - round : -(half.x - round),
                        corner < 2 ? half.y - round : -(half.y - round));
        for (int k = 0; k <= 3; ++k) {
            // Four points per corner, both ends of the quarter turn included, so 16 in all. Corner
            // 1 with k = 0 is at 90 degrees and gives (-0.09, 0.12), the left end of the flat top.
            const float a = 3.14159265f * 0.5f * (static_cast<float>(corner) + static_cast<float>(k) / 3.0f);
            profile.push_back(c + Vector2(std::cos(a), std::sin(a)) * round);
        }
    }
    // The cabinet's front face, so the bar's centre line lies on it and half of the bar stands out
    // toward the camera.
    const float railZ = kPlayfieldZ - 0.5f * kPlayfieldDepth - kCabinetDepth;
    std::vector<tb::MeshPart> parts;
    for (const std::vector<Vector2>& run : Table::RailPaths()) {
        // The rail sits just outside the edge, so the ball meets the wall where it meets the rail.
        std::vector<Vector3> path;
        for (size_t i = 0; i < run.size(); ++i) {
            // The direction at a point is taken between its two neighbours, which averages the
            // bend there. The first and last points have one neighbour and use themselves as the
            // other.
            const Vector2 a = run[i > 0 ? i - 1 : i], b = run[i + 1 < run.size() ? i + 1 : i];
            const Vector2 d = (b - a).Normalized();
            // This is the direction turned clockwise, to the right of travel. A run going up, d =
            // (0, 1), gives (1, 0), so the paths must keep the field on their left for the rail to
            // move outward.
            const Vector2 out(d.y, -d.x);
            const Vector2 p = run[i] + out * (half.y - 0.02f);
            path.push_back({p.x, p.y, railZ});
        }
        tb::SweepOptions o;
        // Up is toward the camera, which turns the profile's height that way along the whole path.
        o.up = Vector3(0, 0, -1);
        o.creaseAngle = 80.0f;
        parts.push_back({.mesh = tb::ProceduralMesh::Sweep(profile, path, o)});
    }
    return tb::MergeMeshes(parts, "Rails");
}

namespace {

// The depth of the apron's front face; ApronEdgeMesh runs its tube along the same plane.
constexpr float kApronZ = -0.36f;

// The arched top edge, 17 points from left to right on a parabola. Its ends are 0.3 below
// kDrainTop and its middle 0.1 below; at i = 4, x = -1.25 and the rise is 0.2 * 0.75 = 0.15. Both
// apron meshes take it from here, so the white edge follows the apron's shape.
std::vector<Vector2> ApronTop() {
    std::vector<Vector2> top;
    for (int i = 0; i <= 16; ++i) {
        const float x = -2.5f + 5.0f * static_cast<float>(i) / 16.0f;
        top.push_back({x, Table::kDrainTop - 0.3f + 0.2f * (1.0f - (x / 2.5f) * (x / 2.5f))});
    }
    return top;
}

}  // namespace

std::shared_ptr<tb::Mesh> ApronMesh() {
    std::vector<Vector2> outline = {{2.5f, Table::kCabinetMin.y}};
    const std::vector<Vector2> top = ApronTop();
    outline.insert(outline.end(), top.rbegin(), top.rend());
    outline.push_back({-2.5f, Table::kCabinetMin.y});
    // The points were gathered from the bottom right over the arch to the bottom left. Reversed,
    // they run clockwise from the bottom left.
    std::reverse(outline.begin(), outline.end());
    tb::ExtrudeOptions o;
    o.depth = 0.2f;
    o.bevelRadius = 0.07f;
    o.bevelSegments = 3;
    auto mesh = tb::ProceduralMesh::Extrude(outline, {}, o);
    std::vector<Vector3> v = mesh->Vertices();
    // Half of the 0.2 depth is added, so the front face, not the middle, lands on kApronZ and the
    // back at -0.16.
    for (Vector3& p : v) p.z += kApronZ + 0.1f;
    mesh->SetVertices(std::move(v));
    mesh->RecalculateBounds();
    mesh->SetName("Apron");
    return mesh;
}

std::shared_ptr<tb::Mesh> ApronEdgeMesh() {
    std::vector<Vector3> path;
    // The tube's centre is a little below the arch, so with its radius of 0.07 it wraps the edge
    // and rises 0.05 above it.
    for (const Vector2& p : ApronTop()) path.push_back({p.x, p.y - 0.02f, kApronZ});
    auto mesh = tb::ProceduralMesh::Tube(path, 0.07f, 12);
    mesh->SetName("ApronEdge");
    return mesh;
}

std::shared_ptr<tb::Material> RailMaterial() {
    auto m = toykit::PlasticMaterial(Color(0.96f, 0.96f, 1.0f), 0.8f);
    m->SetColor("_RimColor", Color(0.8f, 0.7f, 1.0f, 0.3f));
    return m;
}

// The outline comes from Table for the given spec, so the look follows that spec's shape. The slab
// is centred on z = 0 in its own space.
std::shared_ptr<tb::Mesh> FlipperMesh(const Table::FlipperSpec& flipper) {
    tb::ExtrudeOptions o;
    o.depth = 0.42f;
    o.bevelRadius = 0.1f;
    o.bevelSegments = 4;
    auto mesh = tb::ProceduralMesh::Extrude(Table::FlipperOutline(flipper, 14), {}, o);
    mesh->SetName(flipper.left ? "FlipperLeft" : "FlipperRight");
    return mesh;
}

std::shared_ptr<tb::Material> FlipperMaterial() {
    auto m = toykit::PlasticMaterial(Color(0.98f, 0.97f, 1.0f), 0.85f);
    m->SetFloat("_Specular", 0.7f);
    return m;
}

// Indices past the fifth colour wrap around, so index 5 is pink again. PaintPlayfield colours its
// pools by the bumper's place in Table::Bumpers(), so a bumper matches its pool when its neon is
// taken with the same index.
Color BumperNeon(size_t index) {
    static const Color kNeons[] = {{1.0f, 0.25f, 0.75f},
                                   {0.2f, 0.85f, 1.0f},
                                   {1.0f, 0.85f, 0.2f},
                                   {0.45f, 1.0f, 0.55f},
                                   {0.45f, 1.0f, 0.55f}};
    return kNeons[index % std::size(kNeons)];
}

// Stacks the parts toward the camera by decreasing z: skirt, cap, ring, button. The animation
// tracks find their targets by the object names "Ring" and "Cap", so a renamed part needs its
// tracks renamed too. The returned animator belongs to the Look object.
tb::Animator* BuildBumperLook(tb::Transform* parent, float radius, Color neon) {
    // Caps face the camera: the meshes' +Y turned to -Z.
    const Vector3 facing(-90.0f, 0.0f, 0.0f);
    Obj look("Look", parent);
    look.At({0, 0, 0});
    Obj("Skirt", look)
        .At({0, 0, 0.05f})
        .Euler(facing)
        .Mesh(tb::ProceduralMesh::RoundedCylinder(radius, 0.36f, 0.08f, 3, 40),
              toykit::PlasticMaterial(Color(0.92f, 0.92f, 0.98f), 0.7f));
    Obj("Cap", look)
        .At({0, 0, -0.2f})
        .Euler(facing)
        .Mesh(tb::ProceduralMesh::RoundedCylinder(radius * 0.74f, 0.2f, 0.08f, 3, 40),
              toykit::PlasticMaterial(Deeper(neon, 0.15f), 0.8f));
    auto ringMaterial = tb::Material::Create("Standard");
    ringMaterial->SetColor("_Color", neon);
    // The same 0.55 is the resting glow in Idle and the end of the flash in BumperHit. All three
    // must agree, or the ring would jump in brightness between states.
    ringMaterial->SetColor("_EmissionColor", neon * 0.55f);
    Obj("Ring", look)
        .At({0, 0, -0.3f})
        .Euler(facing)
        .Mesh(tb::ProceduralMesh::Torus(radius * 0.86f, 0.055f, 40, 10), ringMaterial);
    Obj("Button", look)
        .At({0, 0, -0.33f})
        .Euler(facing)
        .Mesh(tb::ProceduralMesh::RoundedCylinder(radius * 0.3f, 0.06f, 0.03f, 2, 24),
              toykit::PlasticMaterial(Color(1, 1, 1), 0.9f));

    auto* animator = look.Add<tb::Animator>();
    using P = tb::Animator::TransformProperty;
    tb::Animator::State idle{.name = "Idle", .length = 1.0f, .loop = true};
    // One track per colour channel, red, green and blue; the alpha is left alone.
    for (int c = 0; c < 3; ++c)
        idle.materialTracks.push_back(
            {"Ring", "_EmissionColor", c, tb::AnimationCurve::Constant(neon[c] * 0.55f)});
    animator->AddState(idle);
    // The ring flares white-hot and fades back; the cap jumps up at the ball and settles.
    tb::Animator::State hit{.name = "BumperHit", .length = 0.32f, .loop = false};
    for (int c = 0; c < 3; ++c) {
        const float base = neon[c] * 0.55f;
        // The added 0.45 lifts even the weak channels toward white, and the cap at 1 holds the
        // strong ones. For pink (1, 0.25, 0.75) the flash is (1, 0.725, 1), against a resting
        // green of 0.1375.
        const float flash = std::min(1.0f, neon[c] * 1.1f + 0.45f);
        hit.materialTracks.push_back({"Ring", "_EmissionColor", c,
                                      tb::AnimationCurve({{0, flash}, {0.08f, flash}, {0.32f, base}},
                                                         tb::AnimationCurve::Interpolation::Linear)});
    }
    // The cap's own Y axis faces the camera, so X and Z are its width and height on screen. It
    // starts 16% wider, dips to 0.96 and ends at exactly 1.
    for (const P axis : {P::ScaleX, P::ScaleZ}) {
        hit.transformTracks.push_back(
            {"Cap", axis, tb::AnimationCurve({{0, 1.16f}, {0.1f, 0.96f}, {0.2f, 1.03f}, {0.32f, 1.0f}})});
    }
    animator->AddState(hit);
    // The last keys are the resting glow and a scale of 1, so the return to Idle shows no step.
    animator->AddTransition({.from = "BumperHit", .to = "Idle"});
    return animator;
}

std::shared_ptr<tb::Mesh> BallMesh() {
    auto mesh = tb::ProceduralMesh::UvSphere(Table::kBallRadius, 40, 20);
    mesh->SetName("Ball");
    return mesh;
}

std::shared_ptr<tb::Material> ChromeMaterial() {
    // What a steel ball mirrors, by latitude: bright sky above, a dark horizon band and the warm
    // glow of the table below; kept upright, it reads as polished metal.
    auto texture = tb::SdfArt::Texture(
        "Game_49.chrome", {.width = 16, .height = 128, .halfWidth = 1.0f}, [](tb::SdfPainter& painter) {
            painter.FillShaded([](Vector2) { return -10.0f; },
                               [](Vector2 p) {
                                   // The picture is 16 by 128 with a half width of 1, so p.y runs
                                   // from -8 to 8 and v from 0 to 1. The 8 has to change with the
                                   // texture's proportions.
                                   const float v = 0.5f + 0.5f * p.y / 8.0f;
                                   const Color sky(0.96f, 0.97f, 1.0f), haze(0.70f, 0.72f, 0.84f),
                                       horizon(0.30f, 0.26f, 0.42f), table(0.58f, 0.42f, 0.78f);
                                   // Neighbouring bands share the colour at their border, haze at
                                   // 0.56 and horizon at 0.5, so there is no seam. The narrow step
                                   // between those two makes the crisp horizon line.
                                   if (v > 0.56f) return Mix(haze, sky, Smooth(0.56f, 0.9f, v));
                                   if (v > 0.5f) return Mix(horizon, haze, Smooth(0.5f, 0.56f, v));
                                   return Mix(table, horizon, Smooth(0.3f, 0.5f, v));
                               });
        });
    auto m = toykit::PictureMaterial(texture, 0.93f);
    m->SetFloat("_Specular", 1.4f);
    m->SetColor("_RimColor", Color(0.85f, 0.8f, 1.0f, 0.55f));
    return m;
}

// Builds the star and its glow under one Look object, whose animator has four states. Idle and
// Gone loop; StarSpawn leads into Idle and StarHit into Gone. No transition leaves Gone, so a hit
// star stays there until another state is played.
tb::Animator* BuildStarLook(tb::Transform* parent) {
    Obj look("Look", parent);
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, with even points on the outer radius and odd
        // ones on the inner: (0, 0.36) first, then radius 0.16 at 126 degrees.
        const float a = 3.14159265f * (0.5f + 0.2f * static_cast<float>(i));
        const float r = i % 2 == 0 ? 0.36f : 0.16f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    tb::ExtrudeOptions o;
    o.depth = 0.14f;
    o.bevelRadius = 0.05f;
    o.bevelSegments = 3;
    o.creaseAngle = 60.0f;
    auto starMaterial = toykit::PlasticMaterial(Color(1.0f, 0.84f, 0.2f), 0.85f);
    starMaterial->SetColor("_EmissionColor", Color(0.45f, 0.3f, 0.0f));
    Obj("Star", look).At({0, 0, -0.1f}).Mesh(tb::ProceduralMesh::Extrude(star, {}, o), starMaterial);
    // A soft glow on the playfield behind it.
    auto glow = tb::SdfArt::Texture(
        "Game_49.starGlow",
        {.width = 64, .height = 64, .halfWidth = 1.0f, .bleed = Color(1.0f, 0.85f, 0.3f, 0.0f)},
        [](tb::SdfPainter& painter) {
            painter.FillShaded([](Vector2 p) { return Sdf::Circle(p, 1.0f); },
                               [](Vector2 p) {
                                   // Without the limit, the squared falloff would grow again
                                   // beyond the rim: d = 1.2 would give 0.04 instead of 0.
                                   const float d = std::min(1.0f, p.Magnitude());
                                   return WithAlpha(Color(1.0f, 0.85f, 0.3f), 0.7f * (1 - d) * (1 - d));
                               });
        });
    auto glowMaterial = tb::Material::Create("Unlit/Transparent");
    glowMaterial->SetTexture("_MainTex", glow);
    Obj("Glow", look)
        .At({0, 0, 0.2f})
        .Euler({-90, 0, 0})
        .Mesh(tb::ProceduralMesh::Plane(1.5f, 1.5f), glowMaterial);

    auto* animator = look.Add<tb::Animator>();
    using P = tb::Animator::TransformProperty;
    // Gives one curve to all three axes, so the scaling stays uniform.
    const auto scaleTracks = [](const tb::AnimationCurve& curve) {
        std::vector<tb::Animator::TransformTrack> tracks;
        for (const P axis : {P::ScaleX, P::ScaleY, P::ScaleZ}) tracks.push_back({"", axis, curve});
        return tracks;
    };
    tb::Animator::State idle{.name = "Idle", .length = 2.4f, .loop = true};
    // The pulse ends at the scale it began with and the turn below covers a full 360 degrees in
    // the same 2.4 s, so the loop has no seam.
    idle.transformTracks = scaleTracks(tb::AnimationCurve({{0, 1.0f}, {1.2f, 1.08f}, {2.4f, 1.0f}}));
    idle.transformTracks.push_back({"Star", P::EulerY, tb::AnimationCurve::Linear(0, 0, 2.4f, 360)});
    animator->AddState(idle);
    tb::Animator::State spawn{.name = "StarSpawn", .length = 0.35f, .loop = false};
    // Overshoots to 1.25 and settles at 1, the scale Idle begins with.
    spawn.transformTracks = scaleTracks(tb::AnimationCurve({{0, 0.0f}, {0.22f, 1.25f}, {0.35f, 1.0f}}));
    animator->AddState(spawn);
    tb::Animator::State hit{.name = "StarHit", .length = 0.4f, .loop = false};
    // Swells to 1.6 and then shrinks to nothing, the scale that Gone holds.
    hit.transformTracks = scaleTracks(tb::AnimationCurve({{0, 1.0f}, {0.12f, 1.6f}, {0.4f, 0.0f}}));
    hit.transformTracks.push_back({"Star", P::EulerZ, tb::AnimationCurve::Linear(0, 0, 0.4f, 220)});
    animator->AddState(hit);
    tb::Animator::State gone{.name = "Gone", .length = 1.0f, .loop = true};
    gone.transformTracks = scaleTracks(tb::AnimationCurve::Constant(0.0f));
    animator->AddState(gone);
    animator->AddTransition({.from = "StarSpawn", .to = "Idle"});
    animator->AddTransition({.from = "StarHit", .to = "Gone"});
    return animator;
}

// Submesh i, materials[i] and centres[i] are the same lamp, so the order of centres decides which
// material lights which lamp. Each lamp has a material of its own, so one can glow while the
// others stay dark.
LampStrip MakeLampStrip(const std::vector<Vector2>& centres) {
    LampStrip strip;
    const auto lamp = tb::ProceduralMesh::RoundedCylinder(0.13f, 0.06f, 0.03f, 2, 20);
    std::vector<tb::MeshPart> parts;
    for (size_t i = 0; i < centres.size(); ++i) {
        // Just in front of the playfield's face, which is at z = kBallRadius.
        const Vector3 at(centres[i].x, centres[i].y, Table::kBallRadius - 0.02f);
        parts.push_back(
            {.mesh = lamp,
             .transform = tb::Matrix4x4::TRS(at, tb::Quaternion::Euler(-90, 0, 0), Vector3::one()),
             .subMesh = static_cast<int>(i)});
        auto m = tb::Material::Create("Standard");
        // Amber glass, dim until its turn comes to light.
        m->SetColor("_Color", Color(0.78f, 0.52f, 0.26f));
        // Black emission is the unlit state; raising it on one material lights that lamp alone.
        m->SetColor("_EmissionColor", Color(0, 0, 0, 1));
        m->SetFloat("_Glossiness", 0.85f);
        m->SetFloat("_Specular", 0.6f);
        m->SetColor("_RimColor", Color(1.0f, 0.7f, 0.3f, 0.35f));
        strip.materials.push_back(std::move(m));
    }
    strip.mesh = tb::MergeMeshes(parts, "Lamps");
    return strip;
}

}  // namespace Game_49::TableArt
