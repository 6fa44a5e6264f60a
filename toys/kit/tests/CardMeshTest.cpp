#include <gtest/gtest.h>

#include <algorithm>

#include "platform/mesh/Mesh.h"
#include "toys/kit/mesh/CardMesh.h"

namespace toykit {
namespace {

TEST(CardMesh, IsAClosedCardOfItsSizeWithAnEdgeAndTwoFittedFaces) {
    const auto mesh = CardMesh({1.2f, 1.6f}, 0.05f, 0.12f);
    ASSERT_EQ(mesh->SubMeshCount(), 3);
    const tb::Vector3 size = mesh->GetBounds().Size();
    EXPECT_NEAR(size.x, 1.2f, 1e-4f);
    EXPECT_NEAR(size.y, 1.6f, 1e-4f);
    EXPECT_NEAR(size.z, 0.05f, 1e-4f);
    // Each face's UVs span the whole picture.
    for (int face : {1, 2}) {
        float lo = 1.0f, hi = 0.0f;
        const tb::SubMeshDescriptor part = mesh->GetSubMesh(face);
        for (uint32_t k = part.indexStart; k < part.indexStart + part.indexCount; ++k) {
            const float u = mesh->UV()[mesh->Triangles()[k]].x;
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
        EXPECT_NEAR(lo, 0.0f, 1e-4f) << face;
        EXPECT_NEAR(hi, 1.0f, 1e-4f) << face;
    }
    // A corner radius past half the short side is a round-ended card, not a broken outline.
    EXPECT_GT(CardMesh({1.0f, 2.0f}, 0.05f, 5.0f)->VertexCount(), 0);
}

}  // namespace
}  // namespace toykit
