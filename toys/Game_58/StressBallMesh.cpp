#include "toys/Game_58/StressBallMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Texture2D.h"

namespace Game_58 {

namespace {

using tb::Vector3;

const tb::Color kStringColor(0.50f, 0.44f, 0.56f);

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

// How much of a string covers direction `d`: strings run where the two nearest cell centres
// are about equally far, 1 on a string's middle line, 0 clear of it.
float StringCover(Vector3 d, const std::vector<Vector3>& cells) {
    // The two nearest by the largest dot products: the angles follow from just those two.
    float first = -2.0f, second = -2.0f;
    for (const Vector3& c : cells) {
        const float dot = Vector3::Dot(d, c);
        if (dot > first) {
            second = first;
            first = dot;
        } else if (dot > second) {
            second = dot;
        }
    }
    const float gap = std::acos(std::clamp(second, -1.0f, 1.0f)) - std::acos(std::clamp(first, -1.0f, 1.0f));
    const float string = tb::Mathf::Clamp01(1.0f - gap / 0.09f);
    return string * string * (3.0f - 2.0f * string);
}

}  // namespace

StressBallSkin MakeStressBallSkin(int cells, int longitudeSegments, int latitudeSegments, int netWidth) {
    StressBallSkin skin;
    skin.cellCentres = SpiralPoints(std::max(4, cells));
    skin.mesh = WeldedUvSphere(longitudeSegments, latitudeSegments);
    // The strings stand a little proud of the skin; their colour is the net texture's.
    std::vector<Vector3> vertices = skin.mesh->Vertices();
    for (Vector3& v : vertices) {
        const Vector3 d = v.Normalized();
        v = d * (1.0f + 0.010f * StringCover(d, skin.cellCentres));
    }
    skin.mesh->SetVertices(std::move(vertices));
    skin.mesh->RecalculateNormals();
    skin.mesh->RecalculateTangents();

    // Painted at the skin's own UVs (u round the equator, v pole to pole), so a string is sharp
    // and smooth-edged whatever the vertex spacing, and fades evenly through the mip chain where
    // it turns away toward the silhouette.
    const int w = std::max(8, netWidth);
    const int h = std::max(4, w / 2);
    // Written into the texture as it is worked out: a colour list beside it cost 8 MB more at the
    // scene's build.
    skin.net = tb::Texture2D::Create(w, h);
    skin.net->SetName("StressBallNet");
    skin.net->SetWrap(tb::Texture::Wrap::Repeat);
    skin.net->SetFilter(tb::Texture::Filter::Trilinear);
    for (int y = 0; y < h; ++y) {
        const float a =
            -tb::Mathf::PI * 0.5f + tb::Mathf::PI * (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            const float phi = 2.0f * tb::Mathf::PI * (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const Vector3 d(std::cos(a) * std::cos(phi), std::sin(a), std::cos(a) * std::sin(phi));
            tb::Color c = kStringColor;
            c.a = StringCover(d, skin.cellCentres);
            skin.net->SetPixel(x, y, c);
        }
    }
    skin.net->Apply(true);
    return skin;
}

}  // namespace Game_58
