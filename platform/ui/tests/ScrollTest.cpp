/*
 * Drives a ScrollRect with simulated drags, taps and wheel steps and checks where its content
 * comes to rest. The fixture lets a layout group and a size fitter compute the content height,
 * then links the content and a scroll bar to the view. Listeners record row clicks and scroll
 * positions, so a test can tell a tap from a drag. Content y is 0 at the top of the list and grows
 * as the list moves up, whereas the normalized position runs from 1 at the top to 0 at the bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

// A 600 x 800 scroll view over 20 rows of 100 with 20 between (content 2380 tall), each row a
// button, and a scroll bar.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        view = MakeRect("Scroll", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 800});
        view->Owner().AddComponent<Image>();
        view->Owner().AddComponent<RectMask>();
        scroll = view->Owner().AddComponent<ScrollRect>();
        // Anchored and pivoted at the view's top edge, so the content grows downwards as the
        // fitter sets its height, and an anchored y of 0 shows the first row.
        content = MakeRect("Content", view, {0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1});
        auto* group = content->Owner().AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(20);
        // Rows stretch to the full width but keep their preferred height of 100. Their initial 10
        // x 10 size is replaced by the layout.
        group->SetChildForceExpand(true, false);
        content->Owner().AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            Image* row = MakeImage("Row" + std::to_string(i), content, {}, {10, 10});
            row->Owner().AddComponent<LayoutElement>()->SetPreferredSize(-1, 100);
            auto* b = row->Owner().AddComponent<Button>();
            b->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        // Stretched along the view's right edge. The pivot x of 1 keeps the 20 px strip inside the
        // view, at x 820 to 840, clear of the drags made at x 540.
        RectTransform* bar = MakeRect("Bar", view, {1, 0}, {1, 1}, {}, {20, 0}, {1, 0.5f});
        bar->Owner().AddComponent<Image>();
        RectTransform* handle = MakeRect("Handle", bar, {0, 0}, {1, 1}, {}, {});
        handle->Owner().AddComponent<Image>();
        scrollbar = bar->Owner().AddComponent<Scrollbar>();
        scrollbar->SetHandleRect(handle);
        scroll->SetContent(content);
        scroll->SetVerticalScrollbar(scrollbar);
        scroll->onValueChanged.AddListener([this](Vector2 n) { positions.push_back(n.y); });
        // Runs one frame so that the row layout and content height are settled before a test reads
        // them.
        Frames();
    }
    float ContentY() const { return content->AnchoredPosition().y; }
    // Content y at the very bottom: 2380 of content less the 800 visible gives 1580.
    static constexpr float MaxY = 2380 - 800;

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Scrollbar* scrollbar = nullptr;
    std::vector<int> clicked;
    std::vector<float> positions;
};

TEST_F(ScrollTest, FlickCoastsToRestInsideTheBounds) {
    EXPECT_NEAR(content->Rect().height, 2380, 1e-2f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_NEAR(scrollbar->Size(), 800.0f / 2380, 1e-3f);

    // 400 px up in 8 frames: a quick flick.
    Drag({540, 700}, {540, 1100}, 8, false);
    EXPECT_NEAR(ContentY(), 400, 1e-3f) << "the content stays under the finger";
    MouseUp({540, 1100});
    // MouseUp has already run a frame, so this is the position after the first frame without the
    // finger.
    const float released = ContentY();
    EXPECT_GT(scroll->Velocity().y, 1000);
    engine.RunSeconds(1);
    EXPECT_GT(ContentY(), released + 100) << "inertia carries it on";
    engine.RunSeconds(8);
    EXPECT_EQ(scroll->Velocity(), Vector2::zero());
    const float rest = ContentY();
    Frames(30);
    EXPECT_FLOAT_EQ(ContentY(), rest);
    EXPECT_GE(rest, 0);
    EXPECT_LE(rest, MaxY);
    // The two scales run opposite ways: a rest at y 790, half of 1580, would read 0.5.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - rest / MaxY, 1e-3f);
    EXPECT_NEAR(scrollbar->Value(), scroll->VerticalNormalizedPosition(), 1e-4f);
    EXPECT_FALSE(positions.empty());
    // The drag starts on Row5, which covers 600 to 700 below the view's top edge at y 1360. The
    // row travels with the finger, so the release is over it again and would count as a click if
    // the scroll had not taken the press.
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollTest, PulledPastTheTopItSpringsBackOrStopsWhenClamped) {
    Drag({540, 1100}, {540, 700}, 4, false);
    // Pulled down 400 from the top, the rubber band gives less than the finger moved.
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -400);
    MouseUp({540, 700});
    engine.RunSeconds(2);
    EXPECT_NEAR(ContentY(), 0, 1e-3f);
    EXPECT_EQ(scroll->Velocity(), Vector2::zero());

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // 3000 px of travel is far more than the 1580 available, so the content must stop at the end.
    Drag({540, 700}, {540, 700 + 3000}, 6);
    engine.RunSeconds(2);
    EXPECT_NEAR(ContentY(), MaxY, 1e-3f);
}

TEST_F(ScrollTest, TapClicksTheButtonButADragScrollsInstead) {
    const Vector2 row1 = Centre(*content->GetChild(1)->Owner().GetComponent<Image>()->Rect());
    Tap(row1);
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    EXPECT_NEAR(ContentY(), 0, 1e-3f);

    // Moving less than the drag threshold is still a tap.
    Drag(row1, row1 + Vector2(0, 5), 1);
    EXPECT_EQ(clicked, (std::vector<int>{1, 1}));

    auto* button = content->GetChild(1)->Owner().GetComponent<Button>();
    MouseDown(row1);
    EXPECT_TRUE(button->IsPressed());
    // 60 px is past the drag threshold, so the press passes from the button to the scroll view
    // while the mouse is still down.
    MouseMove(row1 + Vector2(0, 60));
    EXPECT_FALSE(button->IsPressed()) << "the drag took the press away";
    EXPECT_EQ(ui->Router().DragTarget(-1), scroll);
    MouseMove(row1 + Vector2(0, 200));
    MouseUp(row1 + Vector2(0, 200));
    EXPECT_EQ(clicked, (std::vector<int>{1, 1}));
    EXPECT_GT(ContentY(), 150);
}

TEST_F(ScrollTest, WheelAndScrollbarMoveTheContent) {
    engine.Input().FeedMouseMove({540, 960});
    engine.Input().FeedMouseWheel({0, -3});
    Frames();
    EXPECT_NEAR(ContentY(), 3 * scroll->ScrollSensitivity(), 1e-3f);
    // Ten steps back after three forward would end seven steps above the top, so the content must
    // stop at 0.
    engine.Input().FeedMouseWheel({0, 10});
    Frames();
    EXPECT_NEAR(ContentY(), 0, 1e-3f) << "the wheel never overshoots";

    // A bar value of 0.25 leaves 0.75 of the range above: 0.75 * 1580 = 1185. The link works both
    // ways and takes effect without running a frame.
    scrollbar->SetValue(0.25f);
    EXPECT_NEAR(ContentY(), 0.75f * MaxY, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), MaxY, 1e-2f);
    EXPECT_NEAR(scrollbar->Value(), 0, 1e-4f);
}

}  // namespace
}  // namespace tb::testing
