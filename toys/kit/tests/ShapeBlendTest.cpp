/*
 * Checks a blend between a rest shape and a target made by mapping each rest vertex. Setup fixes
 * both ends, Blend computes the shown vertices, and the apply calls write the shown or rest shape
 * to a mesh.
 */
#include <gtest/gtest.h>

#include "platform/mesh/Mesh.h"
#include "toys/kit/ShapeBlend.h"

namespace toykit {
namespace {

using tb::Vector3;

TEST(ShapeBlend, BlendsFromOneFullShapeToTheOtherWhateverIsShown) {
    ShapeBlend blend;
    // Mirroring in the plane z = -0.5 gives -1 - z, so 1 becomes -2 and -1 becomes 0.
    blend.Setup({{0, 0, 1}, {1, 0, -1}}, [](Vector3 v) { return ShapeBlend::MirrorZ(v, -0.5f); });
    EXPECT_EQ(blend.target, (std::vector<Vector3>{{0, 0, -2}, {1, 0, 0}}));
    EXPECT_EQ(blend.shown, blend.rest);
    struct Case {
        float t;
        bool in;
        float z0;
    };
    // Blending in runs from 1 to -2, and out runs back: 0.25 in gives 1 - 0.75 = 0.25. A t outside
    // 0 to 1 is held at the nearer end.
    for (const Case c : {Case{0.25f, true, 0.25f}, Case{1.0f, true, -2.0f}, Case{1.5f, true, -2.0f},
                         Case{-1.0f, true, 1.0f}, Case{0.0f, false, -2.0f}, Case{0.5f, false, -0.5f}}) {
        blend.Blend(c.t, c.in);
        EXPECT_FLOAT_EQ(blend.shown[0].z, c.z0) << c.t << (c.in ? " in" : " out");
    }
}

TEST(ShapeBlend, ApplyingGivesTheMeshTheShapeAndItsNormals) {
    auto mesh = tb::Mesh::Create();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    ShapeBlend blend;
    blend.Setup(mesh->Vertices(), [](Vector3 v) { return Vector3(v.x, v.z, v.y); });
    blend.Blend(1.0f, true);
    blend.ApplyShown(*mesh, false);
    EXPECT_EQ(mesh->Vertices(), blend.target);
    // The triangle now lies in the xz plane: its normal follows.
    EXPECT_NEAR(std::fabs(mesh->Normals()[0].y), 1.0f, 1e-5f);
    blend.ApplyRest(*mesh, false);
    EXPECT_EQ(mesh->Vertices(), blend.rest);

    // One vertex does not match the three blended ones, so this mesh must stay unchanged.
    auto other = tb::Mesh::Create();
    other->SetVertices({{5, 5, 5}});
    blend.ApplyShown(*other, false);
    EXPECT_EQ(other->Vertices()[0], Vector3(5, 5, 5));
}

}  // namespace
}  // namespace toykit
