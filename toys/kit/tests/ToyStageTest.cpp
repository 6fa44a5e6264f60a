/*
 * Builds a top-down stage in a loaded scene and checks the main camera's mapping from screen to
 * world at three points, then that the main light casts shadows.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

TEST(ToyStage, TheTopDownStageMapsScreenPointsAtDepthZeroOntoTheTableFromAbove) {
    ToySceneHarness toy;
    toy.Load("stage", [](tb::Scene&) {
        BuildTopDownStage(
            {.lookAt = {1.0f, 0.0f, 2.0f}, .height = 8.0f, .orthographicSize = 4.0f, .shadowStrength = 0.5f});
    });
    const tb::Camera* camera = tb::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->Orthographic());
    // Screen up is the table's +Z, screen right its +X, and depth 0 is the eye's own height.
    const tb::Vector3 middle = camera->ScreenToWorldPoint({270.0f, 480.0f, 0.0f});
    EXPECT_LT(tb::Vector3::Distance(middle, {1.0f, 8.0f, 2.0f}), 1e-4f);
    const tb::Vector3 top = camera->ScreenToWorldPoint({270.0f, 960.0f, 0.0f});
    // The orthographic size is half the view's height, so the top edge lies 4 units from the
    // middle.
    EXPECT_NEAR(top.z - middle.z, 4.0f, 1e-4f);
    const tb::Vector3 right = camera->ScreenToWorldPoint({540.0f, 480.0f, 0.0f});
    // Half the width follows from the 540 x 960 screen: 4 * 540 / 960 = 2.25 units.
    EXPECT_NEAR(right.x - middle.x, 4.0f * 540.0f / 960.0f, 1e-4f);
    ASSERT_NE(tb::Light::Main(), nullptr);
    EXPECT_TRUE(tb::Light::Main()->Shadows());
}

}  // namespace
}  // namespace toykit
