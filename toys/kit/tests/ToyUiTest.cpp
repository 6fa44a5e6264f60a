#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "toys/kit/play/ToyPlayer.h"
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

// A scripted player reaches every swatch of a tray by its path, and a seed picks the same ones.
TEST(ToyUiTest, AScriptedPlayerPicksSwatchesOfATray) {
    ToySceneHarness toy;
    std::vector<const tb::Image*> picked;
    toy.Load("Swatches", [&](tb::Scene&) {
        tb::SceneObject::Create("Main Camera")->AddComponent<tb::Camera>()->Owner().SetTag("MainCamera");
        tb::Canvas* canvas = ToyUi::MakeCanvas("ToyCanvas");
        ToyUi::SwatchTray("Swatches", &canvas->GetTransform(), 230.0f, canvas,
                          [&](const tb::Image* swatch) { picked.push_back(swatch); });
    });
    ToyPlayer player(toy, 7);
    const int clicks = 40;
    for (int k = 0; k < clicks; ++k) player.ClickSwatch("ToyCanvas/Swatches");
    EXPECT_EQ(player.refusedClicks, 0);
    ASSERT_EQ(picked.size(), static_cast<size_t>(clicks));
    const std::set<const tb::Image*> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), ToyUi::SwatchColors().size()) << "every swatch comes up";

    ToyPlayer again(toy, 7);
    for (int k = 0; k < clicks; ++k) again.ClickSwatch("ToyCanvas/Swatches");
    EXPECT_TRUE(std::equal(picked.begin(), picked.begin() + clicks, picked.begin() + clicks));
}

}  // namespace
}  // namespace toykit
