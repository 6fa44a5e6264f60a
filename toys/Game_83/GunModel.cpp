/*
 * Models the money gun from simple solids and paints its skins with distance functions. Each mesh
 * function places its primitives in the gun's shared frame and merges them into one named mesh, so
 * the meshes fit together when they stand at the same origin. The mouth constants tie the shell,
 * the slot and the chrome band to one height. The skins are square textures painted in coordinates
 * from -1 to 1 and set to repeat.
 */
#include "toys/Game_83/GunModel.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Rng.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Game_83::GunModel {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;
namespace Sdf = tb::Sdf;

// Scale applies first, then the turn, then the move: the scale runs along the part's own axes, and
// p is a point in the gun's frame.
Matrix4x4 At(Vector3 p, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
    return Matrix4x4::TRS(p, Quaternion::Euler(euler), scale);
}

std::shared_ptr<tb::Texture> Finish(std::shared_ptr<tb::Texture2D> t) {
    t->SetFilter(tb::Texture::Filter::Bilinear);
    t->SetWrap(tb::Texture::Wrap::Repeat);
    return t;
}

// A constant negative distance puts every point inside, so a fill covers the whole square.
float Everywhere(Vector2) {
    return -1.0f;
}

std::shared_ptr<tb::Texture> GoldSkin() {
    return Finish(tb::SdfArt::Texture(
        "money-gun/gold", {128, 128, 1.0f, Color(0.9f, 0.7f, 0.25f)}, [](tb::SdfPainter& painter) {
            painter.FillShaded(Everywhere, [](Vector2 p) {
                // Brushed: fine streaks over a warm sheen.
                const float streak = 0.5f + 0.5f * std::sin(p.y * 90.0f + std::sin(p.x * 7.0f));
                const float sheen = 0.5f + 0.5f * std::sin(p.x * 3.1f + p.y * 2.0f);
                // The two weights add up to 0.8, so the brightest streak stops at four fifths of
                // the way to the pale gold.
                return Color::Lerp(Color(0.78f, 0.55f, 0.14f), Color(1.0f, 0.86f, 0.42f),
                                   0.55f * sheen + 0.25f * streak);
            });
        }));
}

std::shared_ptr<tb::Texture> CamoSkin() {
    return Finish(tb::SdfArt::Texture(
        "money-gun/camo", {128, 128, 1.0f, Color(0.42f, 0.46f, 0.28f)}, [](tb::SdfPainter& painter) {
            painter.Fill(Everywhere, Color(0.45f, 0.5f, 0.3f));
            const Color patches[] = {Color(0.28f, 0.34f, 0.18f), Color(0.52f, 0.42f, 0.27f),
                                     Color(0.16f, 0.16f, 0.12f)};
            // The fixed seed gives the same camouflage on each run. One generator serves all three
            // colours in turn, so changing the number of blobs for one moves those of the next.
            tb::Rng rng(8301);
            for (const Color c : patches) {
                // Each entry holds a centre in x and y and a size in z.
                std::vector<Vector3> blobs;
                for (int i = 0; i < 7; ++i)
                    blobs.push_back({rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(0.14f, 0.3f)});
                painter.Fill(
                    [blobs](Vector2 p) {
                        float d = 1e9f;
                        for (const Vector3& b : blobs) {
                            // Wrapped, so the paint repeats without a seam.
                            for (float ox = -2.0f; ox <= 2.0f; ox += 2.0f)
                                for (float oy = -2.0f; oy <= 2.0f; oy += 2.0f) {
                                    // Nine copies, one square apart: a blob at x = 0.9 also
                                    // appears at -1.1, and with a half width of up to 0.45 it can
                                    // reach in over the left edge.
                                    const Vector2 q = p - Vector2(b.x + ox, b.y + oy);
                                    // Seven is a whole number of waves round the blob, so the edge
                                    // closes where atan2 jumps from pi to -pi. The size shifts the
                                    // phase, so the blobs differ in shape.
                                    const float wobble =
                                        0.05f * std::sin(7.0f * std::atan2(q.y, q.x) + b.z * 40.0f);
                                    d = std::min(d, Sdf::Ellipse(q, {b.z * 1.5f, b.z}) + wobble);
                                }
                        }
                        return d;
                    },
                    c);
            }
        }));
}

std::shared_ptr<tb::Texture> PinkSkin() {
    return Finish(tb::SdfArt::Texture(
        "money-gun/pink", {128, 128, 1.0f, Color(1.0f, 0.55f, 0.75f)}, [](tb::SdfPainter& painter) {
            painter.FillShaded(Everywhere, [](Vector2 p) {
                // The blend runs from 0.1 at the bottom to 0.9 at the top.
                return Color::Lerp(Color(1.0f, 0.5f, 0.74f), Color(1.0f, 0.7f, 0.86f), 0.5f + 0.4f * p.y);
            });
            // Little white hearts in a staggered grid.
            painter.Fill(
                [](Vector2 p) {
                    float d = 1e9f;
                    // The grid reaches past the square, so hearts that cross its border are
                    // painted there too.
                    for (int row = -2; row <= 2; ++row)
                        for (int col = -2; col <= 2; ++col) {
                            // Comparing with zero also catches the odd negative rows, since -1 % 2
                            // is -1.
                            const Vector2 c(static_cast<float>(col) + (row % 2 != 0 ? 0.5f : 0.0f),
                                            static_cast<float>(row) * 0.5f);
                            // Multiplying p by 7 shrinks the heart to a seventh; dividing the
                            // result by 7 turns it back into a distance in the square's units.
                            d = std::min(d, Sdf::Heart((p - c) * 7.0f + Vector2(0.0f, 0.5f)) / 7.0f);
                        }
                    return d;
                },
                Color(1.0f, 0.95f, 0.97f));
        }));
}

}  // namespace

std::shared_ptr<tb::Mesh> Shell() {
    // The guard's ring is turned about Z, which leaves its own Z in place, so the 1.3 scale
    // stretches it along the gun.
    const std::vector<tb::MeshPart> parts = {
        // Body: a chunky box, the front wider where the mouth flares.
        {Mesh::RoundedBox({0.5f, 0.62f, 1.4f}, 0.16f, 6), At({0.0f, 0.0f, 0.2f})},
        // The mouth: a wide, flat bell.
        {Mesh::RoundedBox({0.78f, 0.34f, 0.42f}, 0.12f, 6), At({0.0f, kMouthY, 1.06f})},
        // Grip, leaning back.
        {Mesh::RoundedBox({0.38f, 0.92f, 0.44f}, 0.15f, 6), At({0.0f, -0.62f, -0.3f}, {-16.0f, 0.0f, 0.0f})},
        // Trigger guard and trigger.
        {Mesh::Torus(0.2f, 0.04f, 32, 10),
         At({0.0f, -0.36f, 0.14f}, {0.0f, 0.0f, 90.0f}, {1.0f, 1.0f, 1.3f})},
        {Mesh::RoundedBox({0.08f, 0.22f, 0.09f}, 0.035f, 4), At({0.0f, -0.38f, 0.12f}, {14.0f, 0.0f, 0.0f})},
    };
    return tb::MergeMeshes(parts, "MoneyGun/Shell");
}

std::shared_ptr<tb::Mesh> Trim() {
    // The slot's front lies at 1.28 - 0.02 + 0.05 = 1.31, just ahead of the bell's at 1.27, so it
    // shows. The cap shares the grip's lean of -16 degrees and sits further down its axis; move
    // them together.
    const std::vector<tb::MeshPart> parts = {
        // The slot the notes come out of.
        {Mesh::RoundedBox({0.62f, 0.09f, 0.1f}, 0.04f, 4), At({0.0f, kMouthY, kMouthZ - 0.02f})},
        // Grip cap.
        {Mesh::RoundedBox({0.4f, 0.1f, 0.46f}, 0.05f, 4), At({0.0f, -1.06f, -0.43f}, {-16.0f, 0.0f, 0.0f})},
        // The magazine's open frame on top.
        {Mesh::RoundedBox({0.56f, 0.1f, 1.04f}, 0.04f, 4), At({0.0f, 0.34f, 0.05f})},
    };
    return tb::MergeMeshes(parts, "MoneyGun/Trim");
}

std::shared_ptr<tb::Mesh> NoteStack() {
    // A box maps a whole picture to each face: the top shows one note lengthwise along the gun.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Box({0.96f, 0.16f, 0.44f}), At({0.0f, 0.44f, 0.05f}, {0.0f, 90.0f, 0.0f})},
    };
    // The quarter turn lays the 0.96 side along the gun, inside the 1.04 frame. The stack's top is
    // at 0.52, above the frame's 0.39.
    return tb::MergeMeshes(parts, "MoneyGun/Notes");
}

std::shared_ptr<tb::Mesh> Chrome() {
    // The first band is 0.04 wider and taller than the mouth, so it stands out by 0.02 all round.
    // The other two lie 0.51 either side of the magazine's centre at z = 0.05.
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({0.82f, 0.38f, 0.06f}, 0.12f, 6), At({0.0f, kMouthY, 0.86f})},
        {Mesh::RoundedBox({0.54f, 0.08f, 0.08f}, 0.03f, 4), At({0.0f, 0.4f, 0.56f})},
        {Mesh::RoundedBox({0.54f, 0.08f, 0.08f}, 0.03f, 4), At({0.0f, 0.4f, -0.46f})},
    };
    return tb::MergeMeshes(parts, "MoneyGun/Chrome");
}

// The order is the order the skin button cycles through, and the scene puts the first one on the
// shell.
std::vector<std::shared_ptr<tb::Texture>> Skins() {
    return {GoldSkin(), CamoSkin(), PinkSkin()};
}

}  // namespace Game_83::GunModel
