#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_58/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_58 {
namespace {

// The net is painted into a decal with a mip chain, not into the skin's vertex colours (whose
// strings broke into a zigzag along the triangles), and every string it draws round the equator
// is at least a pixel and a half wide where it faces a 540 x 960 screen.
TEST(BallNet, TheStringsAreAMippedDecalAtLeastAPixelAndAHalfWideFaceOn) {
    toykit::ToySceneHarness toy;
    toy.Load("Game_58", BuildScene);
    const tb::SceneObject& skin = *tb::FindObject("Ball/Skin");
    const auto net = skin.GetComponent<tb::MeshRenderer>()->SharedMaterial()->GetTexture("_DecalTex");
    ASSERT_TRUE(net);
    EXPECT_EQ(net->GetFilter(), tb::Texture::Filter::Trilinear);
    const auto& texture = static_cast<const tb::Texture2D&>(*net);

    // Skin units are radians of arc at radius 1: a texel is 2π / width of them round the equator.
    const tb::Transform& at = skin.GetTransform();
    const float radius =
        (toy.ScreenPointOf(at.TransformPoint({1, 0, 0})) - toy.ScreenPointOf(at.Position())).Magnitude();
    const float pixelsPerTexel = radius * 2.0f * 3.14159265f / static_cast<float>(texture.Width());
    std::vector<int> runs;
    int run = 0;
    const int row = texture.Height() / 2;
    for (int x = 0; x < texture.Width(); ++x) {
        if (texture.GetPixel(x, row).a > 0.5f) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_GE(runs.size(), 4u) << "strings cross the equator";
    for (int r : runs) EXPECT_GE(static_cast<float>(r) * pixelsPerTexel, 1.5f);
}

}  // namespace
}  // namespace Game_58
