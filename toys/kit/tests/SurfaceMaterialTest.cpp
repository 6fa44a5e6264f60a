/*
 * Makes surface materials with few and with many options and reads their shader properties back.
 * Options that were given must arrive, and those left out must equal a fresh Standard material.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/ToyMaterials.h"

namespace toykit {
namespace {

TEST(SurfaceMaterial, SetsWhatItIsGivenAndLeavesTheRestToTheShader) {
    auto wood = std::make_shared<tb::Texture2D>(4, 4);
    // The reference for the defaults: comparing with it keeps the test right if the shader's own
    // values change.
    const auto plain = tb::Material::Create("Standard");
    const auto bare = SurfaceMaterial(wood, {.glossiness = 0.3f, .specular = 0.05f});
    EXPECT_EQ(bare->GetTexture("_MainTex"), wood);
    EXPECT_FLOAT_EQ(bare->GetFloat("_Glossiness"), 0.3f);
    EXPECT_FLOAT_EQ(bare->GetFloat("_Specular"), 0.05f);
    EXPECT_EQ(bare->GetVector("_MainTex_ST"), plain->GetVector("_MainTex_ST"));
    EXPECT_EQ(bare->GetColor("_RimColor"), plain->GetColor("_RimColor"));
    EXPECT_FLOAT_EQ(bare->GetFloat("_RimPower"), plain->GetFloat("_RimPower"));

    const auto lane = SurfaceMaterial(
        wood, {.tiling = tb::Vector2(2.0f, 9.0f), .rim = tb::Color(1, 0.9f, 0.8f, 0.3f), .rimPower = 5.0f});
    // Tiling fills x and y of this vector; z and w are the texture's offset, which stays zero.
    EXPECT_EQ(lane->GetVector("_MainTex_ST"), tb::Vector4(2.0f, 9.0f, 0, 0));
    EXPECT_EQ(lane->GetColor("_RimColor"), tb::Color(1, 0.9f, 0.8f, 0.3f));
    EXPECT_FLOAT_EQ(lane->GetFloat("_RimPower"), 5.0f);
}

}  // namespace
}  // namespace toykit
