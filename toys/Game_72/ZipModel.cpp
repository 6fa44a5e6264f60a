#include "toys/Game_72/ZipModel.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Str.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshMerge.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/sprites/SdfArt.h"
#include "platform/ui/sprites/SdfPainter.h"

namespace Game_72::ZipModel {

namespace {

using tb::Color;
using tb::Matrix4x4;
using tb::Quaternion;
using tb::Vector2;
using tb::Vector3;
namespace Mesh = tb::ProceduralMesh;

constexpr float kThickness = 0.03f;
constexpr float kToothAcross = 0.17f;
constexpr float kToothDepth = 0.08f;
constexpr float kToothHeight = 0.072f;
// The tape's inner edge: the two meet in the middle under the teeth, which reach across it.
constexpr float kInner = 0.0f;
constexpr float kToothReach = 0.04f;

Matrix4x4 At(Vector3 p, Vector3 euler = {}, Vector3 scale = Vector3::one()) {
    return Matrix4x4::TRS(p, Quaternion::Euler(euler), scale);
}

float RowZ(int row) {
    return kBottom + (kTop - kBottom) * static_cast<float>(row) / static_cast<float>(kRows);
}

// The fabric: a grid across and along, its face toward +y and its back toward −y.
std::shared_ptr<tb::Mesh> Fabric(int side) {
    constexpr int kColumns = 3;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<uint32_t> tri;
    const float s = static_cast<float>(side);
    for (const float face : {1.0f, -1.0f}) {
        const uint32_t base = static_cast<uint32_t>(v.size());
        for (int r = 0; r <= kRows; ++r) {
            for (int c = 0; c <= kColumns; ++c) {
                const float across = kInner + kTapeWidth * static_cast<float>(c) / kColumns;
                v.push_back({s * across, face * kThickness * 0.5f, RowZ(r)});
                uv.push_back({static_cast<float>(c) / kColumns, RowZ(r) * 1.5f});
            }
        }
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                const uint32_t a = base + static_cast<uint32_t>(r * (kColumns + 1) + c);
                const uint32_t b = a + 1, d = a + kColumns + 1, e = d + 1;
                // Clockwise as each face is seen from its own side, whichever side the tape is on.
                if ((face > 0.0f) == (side > 0)) {
                    tri.insert(tri.end(), {d, e, b, d, b, a});
                } else {
                    tri.insert(tri.end(), {d, b, e, d, a, b});
                }
            }
        }
    }
    auto mesh = tb::Mesh::Create(tb::Str("Zip/Fabric", side));
    mesh->SetVertices(std::move(v));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(tri));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<tb::Texture> Weave(const std::string& key, Color base) {
    auto t = tb::SdfArt::Texture(key, {128, 128, 1.0f, base}, [base](tb::SdfPainter& painter) {
        painter.FillShaded([](Vector2) { return -1.0f; },
                           [base](Vector2 p) {
                               // Diagonal ribs, a little uneven, over flecks of lighter thread.
                               const float rib = 0.5f + 0.5f * std::sin((p.x + p.y) * 3.14159f * 12.0f);
                               const float fleck =
                                   0.5f + 0.5f * std::sin(p.x * 97.0f) * std::sin(p.y * 83.0f);
                               return Color::Lerp(base * 0.82f, Color::Lerp(base, Color::white(), 0.28f),
                                                  0.6f * rib + 0.25f * fleck);
                           });
    });
    t->SetFilter(tb::Texture::Filter::Bilinear);
    t->SetWrap(tb::Texture::Wrap::Repeat);
    return t;
}

}  // namespace

std::shared_ptr<tb::Mesh> Tape(int side) {
    std::vector<tb::MeshPart> parts = {{Fabric(side), Matrix4x4::identity(), std::nullopt, 0}};
    const auto tooth = Mesh::RoundedBox({kToothAcross, kToothDepth, kToothHeight}, 0.02f, 1);
    const float s = static_cast<float>(side);
    for (int r = side < 0 ? 0 : 1; r < kRows; r += 2) {
        const float z = 0.5f * (RowZ(r) + RowZ(r + 1));
        parts.push_back(
            {tooth, At({s * (kInner + 0.02f - kToothAcross * 0.5f + 0.06f), 0.0f, z}), std::nullopt, 1});
    }
    return tb::MergeMeshes(parts, tb::Str("Zip/Tape", side));
}

std::shared_ptr<tb::Mesh> Slider() {
    // The slider is centred on the tapes' plane, kBehind behind its own origin (which the drag
    // keeps at the finger's depth), so the tab hinged at its top hangs in front of its face.
    const std::vector<tb::MeshPart> parts = {
        // The body, wider at the top where the tapes part, over the teeth.
        {Mesh::RoundedBox({0.52f, 0.16f, 0.2f}, 0.05f, 4), At({0.0f, 0.34f, kBehind})},
        {Mesh::RoundedBox({0.38f, 0.4f, 0.2f}, 0.07f, 4), At({0.0f, 0.14f, kBehind})},
        // The bridge the tab's pin runs through.
        {Mesh::RoundedBox({0.12f, 0.1f, 0.14f}, 0.03f, 3), At({0.0f, 0.4f, kBehind - 0.1f})},
    };
    return tb::MergeMeshes(parts, "Zip/Slider");
}

std::shared_ptr<tb::Mesh> Tab() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::Torus(0.05f, 0.018f, 20, 8), At({0.0f, 0.0f, 0.03f}, {0.0f, 0.0f, 90.0f})},
        {Mesh::RoundedBox({0.2f, 0.04f, 0.3f}, 0.02f, 4), At({0.0f, 0.0f, 0.22f})},
        // A grip ridge across its end.
        {Mesh::RoundedBox({0.2f, 0.06f, 0.05f}, 0.02f, 3), At({0.0f, 0.0f, 0.34f})},
    };
    return tb::MergeMeshes(parts, "Zip/Tab");
}

std::shared_ptr<tb::Mesh> Stops() {
    const std::vector<tb::MeshPart> parts = {
        {Mesh::RoundedBox({0.14f, 0.1f, 0.1f}, 0.03f, 3), At({-0.1f, 0.0f, kTop - 0.02f})},
        {Mesh::RoundedBox({0.14f, 0.1f, 0.1f}, 0.03f, 3), At({0.1f, 0.0f, kTop - 0.02f})},
        {Mesh::RoundedBox({0.42f, 0.12f, 0.22f}, 0.04f, 3), At({0.0f, 0.0f, kBottom + 0.04f})},
    };
    return tb::MergeMeshes(parts, "Zip/Stops");
}

std::shared_ptr<tb::Texture> Twill(Color color) {
    return Weave(tb::Str("zip/twill/", color.ToHex()), color);
}

}  // namespace Game_72::ZipModel
