/*
 * Checks the component through real frames: the fixture builds a stretched panel under a scaled
 * canvas, and running the engine lets Start turn pixel insets into offsets. The first test
 * compares the panel's edges on screen with the safe area over four screen shapes, while the
 * second looks at the offsets in canvas units. Screen size and safe area are global state that
 * must be set before the first frame, because Start reads them once.
 */
#include "shell/boot/MySafeArea.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace {

class MySafeAreaTest : public ::testing::Test {
protected:
    tb::Engine engine;
    tb::RectTransform* panel = nullptr;

    MySafeAreaTest() { tb::UiSystem::Install(engine); }
    // The screen's values outlive the fixture's engine, so they are put back to 540 x 960 for
    // whatever test runs next.
    ~MySafeAreaTest() override {
        tb::Screen::SetSize(540, 960);
        tb::Screen::SetSafeArea({0, 0, 540, 960});
    }

    // A full-screen panel with side offsets of its own, on a canvas scaled as the shell's are
    // (1080 x 1920, matching the width).
    MySafeArea* Build() {
        tb::BuildScope scope;
        tb::SceneObject* canvas = tb::SceneObject::CreateWith<tb::RectTransform>("Canvas");
        canvas->AddComponent<tb::Canvas>();
        canvas->AddComponent<tb::CanvasScaler>();
        tb::SceneObject* object =
            tb::SceneObject::CreateWith<tb::RectTransform>("SafePanel", &canvas->GetTransform());
        panel = static_cast<tb::RectTransform*>(&object->GetTransform());
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetOffsetMin({10, 0});
        panel->SetOffsetMax({-20, 0});
        return object->AddComponent<MySafeArea>();
    }
};

// Where the panel's edges land on the screen, in pixels: they must meet the safe area's, whatever
// the phone's shape.
TEST_F(MySafeAreaTest, ThePanelsEdgesLandOnTheSafeAreasEdges) {
    struct Case {
        const char* name;
        int width, height;
        float notch, homeBar;  // pixels
    };
    for (const Case c : {Case{"16:9", 1080, 1920, 80, 0}, Case{"20:9", 1080, 2400, 150, 100},
                         Case{"20:9 small", 720, 1600, 100, 66}, Case{"desktop 9:16", 540, 960, 40, 20}}) {
        SCOPED_TRACE(c.name);
        tb::Screen::SetSize(c.width, c.height);
        const float h = static_cast<float>(c.height);
        // The rectangle's y counts from the bottom. On the 20:9 screen it starts at 100 and is
        // 2400 - 150 - 100 = 2150 high, so its top lies at 2250.
        tb::Screen::SetSafeArea({0, c.homeBar, static_cast<float>(c.width), h - c.notch - c.homeBar});
        MySafeArea* safe = Build();
        engine.RunFrames(2);
        const tb::Rect onScreen = panel->WorldRect();
        EXPECT_NEAR(onScreen.y + onScreen.height, h - c.notch, 0.01f) << "the top edge meets the notch";
        EXPECT_NEAR(onScreen.y, c.homeBar, 0.01f) << "the bottom edge meets the home bar";
        // Matching the width makes this the canvas scale: at 720 pixels it is 2/3, so the left
        // offset of 10 units lands at about 6.67 pixels.
        const float scale = static_cast<float>(c.width) / 1080.0f;
        EXPECT_NEAR(onScreen.x, 10 * scale, 0.01f) << "the sides keep their offsets";
        EXPECT_NEAR(onScreen.x + onScreen.width, c.width - 20 * scale, 0.01f);
        EXPECT_NE(safe->canvasScaler, nullptr);
        tb::Destroy(&panel->Root()->Owner());
        engine.Frame();
    }
}

TEST_F(MySafeAreaTest, TheSafeAreaIsAppliedOnceAndAFullScreenOneGivesNoInsets) {
    tb::Screen::SetSize(720, 1280);
    tb::Screen::SetSafeArea({0, 0, 720, 1280});
    MySafeArea* safe = Build();
    engine.Frame();
    EXPECT_FLOAT_EQ(safe->bottomUnits, 0.0f);
    EXPECT_FLOAT_EQ(safe->topUnits, 0.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMin().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMax().y, 0.0f);

    // At a scale of 2/3 this inset of 100 pixels would be 150 units if it were applied again, so
    // an offset still at 0 shows that it was not.
    tb::Screen::SetSafeArea({0, 100, 720, 1000});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(panel->OffsetMin().y, 0.0f) << "applied once only";
}

}  // namespace
