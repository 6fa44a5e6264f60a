/*
 * Compares an evenly spread blob with ones whose vertices are drawn toward a chosen front. The
 * even mesh supplies the winding sign and the baseline count, so it is measured first. The census
 * of each drawn mesh is then judged against both.
 */
#include <gtest/gtest.h>

#include "platform/math/Vector3.h"
#include "platform/mesh/Mesh.h"
#include "toys/kit/mesh/BlobMesh.h"

namespace toykit {
namespace {

using tb::Vector3;

// Triangles whose winding disagrees with the plain sphere's (folded or turned inside out), and
// the vertices within ~25 degrees of `front`.
struct BlobCensus {
    int flipped = 0;
    int nearFront = 0;
};

BlobCensus Census(const tb::Mesh& mesh, Vector3 front, float outwardSign) {
    BlobCensus c;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        // The face normal is dotted with the corner sum, three times the centroid, so the sign
        // tells whether the face looks away from the origin. A collapsed triangle gives 0 and
        // counts as flipped.
        const float side = Vector3::Dot(Vector3::Cross(b - a, d - a), a + b + d);
        if (side * outwardSign <= 0) ++c.flipped;
    }
    for (const Vector3& p : v) c.nearFront += Vector3::Dot(p.Normalized(), front) > 0.9f;
    return c;
}

TEST(BlobMesh, FrontDetailGathersVerticesTowardTheFrontWithoutFoldingTheSurface) {
    BlobShape plain;
    plain.subdivisions = 4;
    const auto even = BlobMesh(plain);
    const auto& v = even->Vertices();
    const auto& t = even->Triangles();
    // The even mesh's first triangle fixes which sign means outward, so the test holds for either
    // winding order.
    const float outward = Vector3::Dot(Vector3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]), v[t[0]]) > 0 ? 1.f : -1.f;
    const BlobCensus base = Census(*even, Vector3::forward(), outward);
    EXPECT_EQ(base.flipped, 0);

    for (const Vector3 front : {Vector3::forward(), Vector3::up()}) {
        BlobShape drawn = plain;
        drawn.frontDetail = 0.5f;
        drawn.front = front;
        const auto mesh = BlobMesh(drawn);
        EXPECT_EQ(mesh->Vertices().size(), even->Vertices().size());
        const BlobCensus c = Census(*mesh, front, outward);
        EXPECT_EQ(c.flipped, 0) << "front " << front.y;
        // Spacing halves at the front, so about four times the vertices sit there.
        EXPECT_GT(c.nearFront, 3 * base.nearFront) << "front " << front.y;
        EXPECT_LT(Census(*mesh, -front, outward).nearFront, base.nearFront) << "the back gives them up";
    }
}

}  // namespace
}  // namespace toykit
