#include "toys/Game_58/StressBallMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"

namespace Game_58 {

namespace {

using tb::Vector3;

// Points spread evenly over the sphere along a golden-angle spiral.
std::vector<Vector3> SpiralPoints(int count) {
    std::vector<Vector3> points;
    const float golden = tb::Mathf::PI * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        const float a = golden * static_cast<float>(i);
        points.emplace_back(r * std::cos(a), y, r * std::sin(a));
    }
    return points;
}

// A UV sphere whose bands share their rows: a general lathe gives every band rows of its own (so
// creases can split), which on a smooth ball only doubles the vertices the spring mesh steps and
// averages back together every frame. Rows run pole to pole, each `longitude + 1` vertices with
// the first and last on the u seam; the pole rows keep a vertex per column for their u.
std::shared_ptr<tb::Mesh> WeldedUvSphere(int longitude, int latitude) {
    longitude = std::max(3, longitude);
    latitude = std::max(2, latitude);
    const int columns = longitude + 1;
    std::vector<Vector3> positions;
    std::vector<tb::Vector2> uvs;
    positions.reserve(static_cast<size_t>(columns) * static_cast<size_t>(latitude + 1));
    uvs.reserve(positions.capacity());
    for (int k = 0; k <= latitude; ++k) {
        const float a =
            -tb::Mathf::PI * 0.5f + tb::Mathf::PI * static_cast<float>(k) / static_cast<float>(latitude);
        const float radius = k == 0 || k == latitude ? 0.0f : std::cos(a);
        const float y = std::sin(a);
        for (int s = 0; s <= longitude; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(longitude);
            const float phi = u * 2.0f * tb::Mathf::PI;
            positions.emplace_back(radius * std::cos(phi), y, radius * std::sin(phi));
            uvs.emplace_back(u, static_cast<float>(k) / static_cast<float>(latitude));
        }
    }
    // Wound so the faces look outwards; the triangles that would collapse onto a pole are left out.
    const auto at = [columns](int row, int column) { return static_cast<uint32_t>(row * columns + column); };
    const Vector3 p0 = positions[at(latitude / 2, 0)], p1 = positions[at(latitude / 2 + 1, 0)],
                  p2 = positions[at(latitude / 2, 1)];
    const bool flip = Vector3::Dot(Vector3::Cross(p1 - p0, p2 - p0), p0 + p1 + p2) < 0.0f;
    std::vector<uint32_t> triangles;
    triangles.reserve(static_cast<size_t>(longitude) * static_cast<size_t>(latitude - 1) * 6);
    const auto emit = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (flip) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (int k = 0; k < latitude; ++k) {
        for (int s = 0; s < longitude; ++s) {
            const uint32_t a0 = at(k, s), a1 = at(k, s + 1), b0 = at(k + 1, s), b1 = at(k + 1, s + 1);
            if (k > 0) emit(a0, b0, a1);
            if (k + 1 < latitude) emit(a1, b0, b1);
        }
    }
    auto mesh = tb::Mesh::Create("StressBallSkin");
    mesh->SetVertices(std::move(positions));
    mesh->SetUV(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

}  // namespace

StressBallSkin MakeStressBallSkin(int cells, int longitudeSegments, int latitudeSegments) {
    StressBallSkin skin;
    skin.cellCentres = SpiralPoints(std::max(4, cells));
    skin.mesh = WeldedUvSphere(longitudeSegments, latitudeSegments);
    std::vector<Vector3> vertices = skin.mesh->Vertices();
    std::vector<tb::Color> colors(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 d = vertices[i].Normalized();
        // A string runs where the two nearest cell centres are about equally far.
        float first = 10.0f, second = 10.0f;
        for (const Vector3& c : skin.cellCentres) {
            const float a = std::acos(std::clamp(Vector3::Dot(d, c), -1.0f, 1.0f));
            if (a < first) {
                second = first;
                first = a;
            } else if (a < second) {
                second = a;
            }
        }
        const float gap = second - first;
        const float string = tb::Mathf::Clamp01(1.0f - gap / 0.09f);
        const float core = string * string * (3.0f - 2.0f * string);
        colors[i] = tb::Color::Lerp(tb::Color::white(), tb::Color(0.50f, 0.44f, 0.56f), core);
        vertices[i] = d * (1.0f + 0.010f * core);
    }
    skin.mesh->SetVertices(std::move(vertices));
    skin.mesh->SetColors(std::move(colors));
    skin.mesh->RecalculateNormals();
    skin.mesh->RecalculateTangents();
    return skin;
}

}  // namespace Game_58
