/*
 * Checks the conversion from pixel insets to canvas units on a real canvas with a chosen reference
 * height. Build makes a canvas, a scaler and a stretched panel, and the first frame after it
 * applies the safe area. The screen therefore has to be set before that frame.
 */
#include "shell/boot/MySafeArea.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace {

class MySafeAreaTest : public ::testing::Test {
protected:
    tb::Engine engine;
    tb::RectTransform* panel = nullptr;

    // Screen size and safe area are shared by the whole process, so both are put back for later
    // tests.
    ~MySafeAreaTest() override {
        tb::Screen::SetSize(540, 960);
        tb::Screen::SetSafeArea({0, 0, 540, 960});
    }

    MySafeArea* Build(float referenceHeight = 1920) {
        tb::BuildScope scope;
        tb::SceneObject* canvas = tb::SceneObject::CreateWith<tb::RectTransform>("Canvas");
        canvas->AddComponent<tb::Canvas>();
        canvas->AddComponent<tb::CanvasScaler>()->SetReferenceResolution({1080, referenceHeight});
        tb::SceneObject* object = tb::SceneObject::CreateWith<tb::RectTransform>("SafePanel", &canvas->GetTransform());
        panel = static_cast<tb::RectTransform*>(&object->GetTransform());
        // Stretched anchors make the offsets plain insets from the canvas edges. The differing
        // side values, 10 and -20, would show up any change to x.
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetOffsetMin({10, 0});
        panel->SetOffsetMax({-20, 0});
        return object->AddComponent<MySafeArea>();
    }
};

TEST_F(MySafeAreaTest, InsetsBecomeReferenceUnitsAndKeepTheSides) {
    tb::Screen::SetSize(1080, 2400);
    // Against the reference of 1920 these give 100 / 2400 * 1920 = 80 and 150 / 2400 * 1920 = 120.
    tb::Screen::SetSafeArea({0, 100, 1080, 2150});  // 100 px home bar, 150 px notch
    MySafeArea* safe = Build();
    engine.Frame();
    EXPECT_FLOAT_EQ(safe->bottomUnits, 80.0f);
    EXPECT_FLOAT_EQ(safe->topUnits, 120.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMin().y, 80.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMax().y, -120.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMin().x, 10.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMax().x, -20.0f);
    EXPECT_NE(safe->canvasScaler, nullptr);

    // The insets vanish after the first frame, yet the panel keeps the old ones.
    tb::Screen::SetSafeArea({0, 0, 1080, 2400});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(panel->OffsetMin().y, 80.0f) << "applied once only";
}

TEST_F(MySafeAreaTest, FullScreenSafeAreaGivesNoInsets) {
    tb::Screen::SetSize(720, 1280);
    tb::Screen::SetSafeArea({0, 0, 720, 1280});
    // The reference differs from the screen's height on purpose: zero insets must stay zero at any
    // scale.
    MySafeArea* safe = Build(2400);
    engine.Frame();
    EXPECT_FLOAT_EQ(safe->bottomUnits, 0.0f);
    EXPECT_FLOAT_EQ(safe->topUnits, 0.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMin().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->OffsetMax().y, 0.0f);
}

}  // namespace
