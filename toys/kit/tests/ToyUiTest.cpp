#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

// A finger that lands on a tray between its buttons is over the UI, so the toy behind ignores it.
TEST(ToyUiTest, ATrayTakesThePressesItCovers) {
    ToySceneHarness toy;
    toy.Load("Tray", [](tb::Scene&) {
        tb::SceneObject::Create("Main Camera")->AddComponent<tb::Camera>()->Owner().SetTag("MainCamera");
        tb::Canvas* canvas = ToyUi::MakeCanvas("ToyCanvas");
        ToyUi::Tray("Tray", &canvas->GetTransform(), 230.0f, 190.0f);
    });
    // 540 x 960: canvas units are half a pixel, so the tray's middle is 162 px up.
    toy.PressAt({270, 162});
    EXPECT_TRUE(tb::Input::IsPointerOverUI());
    toy.Release();
    toy.PressAt({270, 600});
    EXPECT_FALSE(tb::Input::IsPointerOverUI());
    toy.Release();
}

}  // namespace
}  // namespace toykit
