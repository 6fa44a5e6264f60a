/*
 * Drives buttons, toggles, tweens, the safe area fitter and hover events by feeding input and
 * stepping frames, then checks the state they leave. Touches are picked up when frames run, so a
 * press and its release are fed with a Frames call between them. The canvas is 1080 by 1920
 * pixels, so an image placed at zero has its middle at (540, 960), where the tests touch it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

class WidgetTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, ATouchTapIsOneClickEvenThoughTheFingerAlsoPressesTheMouse) {
    Image* img = MakeImage("B", &canvas->GetTransform(), {}, {300, 300});
    int clicks = 0;
    img->Owner().AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
    engine.Input().FeedTouch(0, TouchPhase::Began, {540, 960});
    Frames();
    engine.Input().FeedTouch(0, TouchPhase::Ended, {540, 960});
    // Two frames, so that a late second click from the mouse side would still be counted.
    Frames(2);
    EXPECT_EQ(clicks, 1);
    // A second finger on the button while the first holds elsewhere clicks too.
    engine.Input().FeedTouch(0, TouchPhase::Began, {10, 10});
    // The button covers 390 to 690 across and 810 to 1110 up, so the first finger at (10, 10) is
    // off it and its own release adds no click.
    engine.Input().FeedTouch(1, TouchPhase::Began, {540, 960});
    Frames();
    engine.Input().FeedTouch(1, TouchPhase::Ended, {540, 960});
    Frames();
    engine.Input().FeedTouch(0, TouchPhase::Ended, {10, 10});
    Frames();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckGraphic) {
    Image* box = MakeImage("Toggle", &canvas->GetTransform(), {}, {100, 100});
    Image* check = MakeImage("Check", &box->GetTransform(), {}, {60, 60});
    auto* toggle = box->Owner().AddComponent<Toggle>();
    toggle->SetCheckGraphic(check);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
    // No frame has run yet: attaching the graphic must already hide it, as the toggle starts off.
    EXPECT_FALSE(check->Enabled());
    Tap({540, 960});
    // The check now shows over the middle of the box, so this tap lands where the child is and
    // must still flip the toggle.
    Tap({540, 960});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->Enabled());
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(WidgetTest, UiTweensReachTheirEndsAndStopWithTheirComponent) {
    auto* group = canvas->Owner().AddComponent<CanvasGroup>();
    Image* img = MakeImage("Bar", &canvas->GetTransform(), {}, {100, 100});
    img->SetType(Image::Type::Filled);
    img->SetFillAmount(0);
    RectTransform* rt = img->Rect();
    Tweens::Fade(*group, 0.0f, 0.5f);
    Tweens::ColorTo(*img, Color::red(), 0.5f);
    Tweens::FillAmount(*img, 0.75f, 0.5f);
    Tweens::AnchorPos(*rt, {100, -50}, 0.5f);
    Tweens::SizeDelta(*rt, {300, 20}, 0.5f);
    Frames(10);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // This is longer than a whole tween, so the ends are reached however much time the ten frames
    // above took.
    engine.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(img->GetColor().g, 0.0f);
    EXPECT_FLOAT_EQ(img->FillAmount(), 0.75f);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(rt->SizeDelta(), Vector2(300, 20));

    Tweens::Fade(*img, 0.0f, 1.0f);
    Destroy(&img->Owner());
    Frames(3);  // the tween's setter is never called on the dead image
    EXPECT_EQ(Tweens::IsTweening(img), false);
}

TEST_F(WidgetTest, SafeAreaFitterFollowsTheScreensSafeArea) {
    RectTransform* safe = MakeRect("Safe", &canvas->GetTransform(), {0, 0}, {1, 1}, {}, {});
    safe->Owner().AddComponent<SafeAreaFitter>();
    // The insets go in as top, then bottom, and Insets() gives the bottom in y and the top in w.
    // When they do not fit, the top counts first: 150 off a height of 200 leaves 50, and the
    // bottom edge is held there.
    Screen::SetSafeArea(SafeAreaUtil::FromInsets(1080, 1920, 120, 60));
    Frames();
    ExpectRect(safe->WorldRect(), {0, 60, 1080, 1920 - 180});
    EXPECT_EQ(SafeAreaUtil::Insets(), Vector4(0, 60, 0, 120));
    // Insets that add up to more than the screen leave an empty area, never an inverted one.
    ExpectRect(SafeAreaUtil::FromInsets(100, 200, 150, 150), {0, 50, 100, 0});
    Screen::SetSafeArea({0, 0, 1080, 1920});
    Frames();
    ExpectRect(safe->WorldRect(), {0, 0, 1080, 1920});
}

// Remembers the enters and exits of each finger on it, as a key of a flat piano would.
class HoverLog : public UiBehaviour {
public:
    // Not owned. Add writes straight through it, so it has to be set before the first event
    // arrives.
    std::vector<std::string>* log = nullptr;
    uint32_t HandledEvents() const override { return UiEventEnter | UiEventExit; }
    void OnPointerEnter(PointerEventData& e) override { Add("+", e); }
    void OnPointerExit(PointerEventData& e) override { Add("-", e); }

private:
    void Add(const char* what, const PointerEventData& e) {
        log->push_back(what + Owner().Name() + "/" + std::to_string(e.pointerId));
    }
};

// A finger held down that jumps over three keys in one frame enters and leaves each in turn; a
// finger that comes down far away does not pass over what lies between.
TEST_F(WidgetTest, AFingerHeldDownEntersAndLeavesEverythingItsPathCrossedInOneFrame) {
    std::vector<std::string> log;
    for (int k = 0; k < 3; ++k) {
        Image* key = MakeImage("K" + std::to_string(k), &canvas->GetTransform(), {-300.0f + 300.0f * k, 0},
                               {200, 400});
        key->Owner().AddComponent<HoverLog>()->log = &log;
    }
    Frames();
    engine.Input().FeedTouch(3, TouchPhase::Began, {240, 960});
    Frames();
    // The keys span 140 to 340, 440 to 640 and 740 to 940, so this single step jumps right over
    // the middle one; its enter and exit can come only from the path between the two positions.
    engine.Input().FeedTouch(3, TouchPhase::Moved, {840, 960});
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"+K0/3", "-K0/3", "+K1/3", "-K1/3", "+K2/3"}));
    engine.Input().FeedTouch(3, TouchPhase::Ended, {840, 960});
    Frames();
    // Drops whatever the release logged, so the next check sees the new finger alone.
    log.clear();
    engine.Input().FeedTouch(4, TouchPhase::Began, {240, 960});
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"+K0/4"}));
}

}  // namespace
}  // namespace tb::testing
