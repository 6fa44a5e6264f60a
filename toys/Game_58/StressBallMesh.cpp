#include "toys/Game_58/StressBallMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"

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

}  // namespace

StressBallSkin MakeStressBallSkin(int cells, int longitudeSegments, int latitudeSegments) {
    StressBallSkin skin;
    skin.cellCentres = SpiralPoints(std::max(4, cells));
    skin.mesh = tb::ProceduralMesh::UvSphere(1.0f, longitudeSegments, latitudeSegments);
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
    skin.mesh->SetName("StressBallSkin");
    return skin;
}

}  // namespace Game_58
