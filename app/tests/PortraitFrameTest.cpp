#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_63/Poppop.h"

namespace tamblo {
namespace {

// The game in desktop windows of three shapes with the pop sheet open: the toy is laid out in
// the same portrait frame each time, and clicks reach it through the window only inside it.
class PortraitFrameTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tamblo-frame-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override {
        tb::Screen::SetSize(540, 960);
        std::filesystem::remove_all(dir);
    }

    // A left click at a point of the frame (pixels from its bottom-left), sent to the window as
    // the platform would: in window pixels from the top-left corner.
    static void ClickWindow(tb::Engine& engine, int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            engine.RunFrames(2);
        }
    }
    static void ClickFrame(tb::Engine& engine, tb::Vector2 at) {
        const tb::Screen::SurfaceLayout layout = tb::Screen::Layout();
        ClickWindow(engine, layout.frame.x + static_cast<int>(at.x),
                    layout.surfaceHeight - 1 - (layout.frame.y + static_cast<int>(at.y)));
    }
    static tb::Vector2 OnScreen(tb::Vector3 world) {
        const tb::Vector3 p = tb::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

TEST_P(PortraitFrameTest, ThePopSheetKeepsItsPortraitLayoutAndTakesClicksOnlyInItsFrame) {
    const auto [width, height] = GetParam();
    CommandLine o;
    o.headless = true;
    o.dataDir = (dir / "data").string();
    o.width = width;
    o.height = height;
    Game game(o);
    tb::Engine& engine = game.Engine();
    engine.Scenes().LoadScene("Game_63");
    engine.RunFrames(5);

    // The largest 9:16 frame in the middle of the window.
    const tb::Screen::SurfaceLayout layout = tb::Screen::Layout();
    ASSERT_EQ(layout.surfaceWidth, width);
    ASSERT_EQ(layout.surfaceHeight, height);
    EXPECT_EQ(layout.frame.height, height);
    EXPECT_NEAR(layout.frame.width, height * 9.0 / 16.0, 0.5);
    EXPECT_EQ(layout.frame.x, (width - layout.frame.width) / 2);
    const float w = static_cast<float>(tb::Screen::Width());
    const float h = static_cast<float>(tb::Screen::Height());
    EXPECT_EQ(w, static_cast<float>(layout.frame.width));

    // The swatch tray keeps its share of the frame and lies below the sheet, inside the frame.
    auto* tray = dynamic_cast<tb::RectTransform*>(&tb::FindObject("ToyCanvas/Swatches")->GetTransform());
    ASSERT_NE(tray, nullptr);
    const tb::Rect trayRect = tray->WorldRect();
    // In units of the 1080 x 1920 reference the toy is laid out in, as at 540 x 960.
    const float unit = w / 1080.0f;
    EXPECT_NEAR(h / unit, 1920.0f, 3.0f) << "a 9:16 frame";
    EXPECT_NEAR(trayRect.x / unit, 40.0f, 1.0f);
    EXPECT_NEAR(trayRect.width / unit, 1000.0f, 1.0f);
    EXPECT_NEAR(trayRect.y / unit, 230.0f, 1.0f);
    EXPECT_NEAR(trayRect.height / unit, 150.0f, 1.0f);
    const tb::Bounds plate = tb::FindObject("Sheet/Plate")->GetComponent<tb::MeshRenderer>()->GetBounds();
    const tb::Vector2 plateLow = OnScreen(plate.center - tb::Vector3(plate.extents.x, plate.extents.y, 0));
    const tb::Vector2 plateHigh = OnScreen(plate.center + tb::Vector3(plate.extents.x, plate.extents.y, 0));
    EXPECT_LT(trayRect.YMax(), std::min(plateLow.y, plateHigh.y)) << "the tray lies below the sheet";
    EXPECT_GT(std::min(plateLow.x, plateHigh.x), 0.0f) << "the sheet is inside the frame";
    EXPECT_LT(std::max(plateLow.x, plateHigh.x), w);

    // A click on a bubble through the window pushes it in; one on the backdrop at its height
    // does nothing.
    tb::SceneObject* first = tb::FindObject("Sheet/Bubble_0_5");
    const tb::Vector2 bubble = OnScreen(first->GetTransform().Position());
    if (layout.frame.x > 0) {
        ClickWindow(engine, layout.frame.x / 2, layout.surfaceHeight - 1 - static_cast<int>(bubble.y));
        engine.RunFrames(30);
        EXPECT_FALSE(first->GetComponent<Game_63::Poppop>()->IsInteractive) << "a click on the backdrop";
    }
    ClickFrame(engine, bubble);
    engine.RunFrames(30);
    EXPECT_TRUE(first->GetComponent<Game_63::Poppop>()->IsInteractive) << "a click on the bubble";

    // And the interface takes its clicks there too: a swatch recolours the bubble pressed last.
    const tb::Color before = first->GetComponent<tb::MeshRenderer>()->SharedMaterial()->GetMainColor();
    auto* swatch =
        dynamic_cast<tb::RectTransform*>(&tb::FindObject("ToyCanvas/Swatches/Swatch_5")->GetTransform());
    ClickFrame(engine, swatch->WorldRect().Center());
    EXPECT_NE(first->GetComponent<tb::MeshRenderer>()->SharedMaterial()->GetMainColor(), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, PortraitFrameTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{900, 700}, std::pair{1280, 1024}),
                         [](const auto& p) {
                             return tb::test::ParamName(p.param.first, "x", p.param.second);
                         });

}  // namespace
}  // namespace tamblo
