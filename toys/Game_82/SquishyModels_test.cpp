#include "toys/Game_82/SquishyModels.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_82/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_82 {
namespace {

using tb::Vector3;

// Runs of texels whose alpha is over one half, down column `x` of `decal`.
std::vector<int> CoveredRuns(const tb::Texture2D& decal, int x) {
    std::vector<int> runs;
    int run = 0;
    for (int y = 0; y < decal.Height(); ++y) {
        if (decal.GetPixel(x, y).a > 0.5f) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) runs.push_back(run);
    return runs;
}

// The star's face is too fine for its vertices: it is a decal with a mip chain, clear round its
// border, masked off the back, and its mouth is at least a pixel and a half thick on a phone.
TEST(SquishyFace, TheStarsFaceIsAMippedDecalWhoseLinesStayWiderThanAPixelAndAHalf) {
    toykit::ToySceneHarness toy;  // 540 x 960
    toy.Load("Game_82", BuildScene);
    ASSERT_TRUE(toy.Click("ToyCanvas/Squishies/Button_Star"));
    toy.StepSeconds(0.5f);
    const SquishyModel star = MakeSquishyModel(SquishyKind::Star);
    ASSERT_TRUE(star.face);
    const tb::Texture2D& decal = *star.face;
    EXPECT_EQ(decal.GetFilter(), tb::Texture::Filter::Trilinear);
    for (int i = 0; i < decal.Width(); ++i) {
        EXPECT_EQ(decal.GetPixel(i, 0).a, 0.0f);
        EXPECT_EQ(decal.GetPixel(0, i).a, 0.0f);
        EXPECT_EQ(decal.GetPixel(i, decal.Height() - 1).a, 0.0f);
        EXPECT_EQ(decal.GetPixel(decal.Width() - 1, i).a, 0.0f);
    }
    const std::vector<Vector3>& points = star.mesh->Vertices();
    const std::vector<tb::Color>& colors = star.mesh->Colors();
    ASSERT_EQ(colors.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].z < -0.05f) {
            ASSERT_LT(colors[i].a, 0.5f) << "the face must not show through the back";
        } else if (points[i].z > 0.1f) {
            ASSERT_GT(colors[i].a, 0.99f);
        }
    }

    // Down the middle only the mouth crosses; its thickness in mesh units, then on screen.
    const std::vector<int> runs = CoveredRuns(decal, decal.Width() / 2);
    ASSERT_EQ(runs.size(), 1u);
    // The decal's scale from the two front vertices furthest apart across: u runs with x.
    size_t left = 0, right = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].z < 0.1f) continue;
        if (points[i].x < points[left].x || points[left].z < 0.1f) left = i;
        if (points[i].x > points[right].x || points[right].z < 0.1f) right = i;
    }
    const std::vector<tb::Vector2>& uv = star.mesh->UV();
    const float meshUnitsPerTexel =
        (points[right].x - points[left].x) / ((uv[right].x - uv[left].x) * static_cast<float>(decal.Width()));
    const tb::Transform& shown = tb::FindObject("Star")->GetTransform();
    const float front = star.mesh->GetBounds().Max().z;
    const tb::Vector2 a = toy.ScreenPointOf(shown.TransformPoint({0.0f, -0.1f, front}));
    const tb::Vector2 b = toy.ScreenPointOf(
        shown.TransformPoint({0.0f, -0.1f + static_cast<float>(runs[0]) * meshUnitsPerTexel, front}));
    EXPECT_GE((b - a).Magnitude(), 1.5f);
}

}  // namespace
}  // namespace Game_82
