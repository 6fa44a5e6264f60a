#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/Slider.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

// A 600-wide slider: background, a fill area with its fill, a handle area with its handle.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        RectTransform* root =
            MakeRect("Slider", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 60});
        root->Owner().AddComponent<Image>();
        RectTransform* fillArea = MakeRect("FillArea", root, {0, 0}, {1, 1}, {}, {});
        fill = MakeRect("Fill", fillArea, {0, 0}, {0, 1}, {}, {});
        fill->Owner().AddComponent<Image>();
        RectTransform* handleArea = MakeRect("HandleArea", root, {0, 0}, {1, 1}, {}, {});
        handle = MakeRect("Handle", handleArea, {0, 0}, {0, 1}, {}, {40, 0});
        handle->Owner().AddComponent<Image>();
        slider = root->Owner().AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->SetRange(0, 100);
        ui->UpdateLayout();
    }
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, ListenerThatSnapsTheValueWins) {
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) {
        seen.push_back(v);
        slider->SetValue(std::round(v / 10.0f) * 10.0f);
    });
    slider->SetValue(23);
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    EXPECT_EQ(seen, (std::vector<float>{23, 20}));
    // The visuals show the snapped value, not the one asked for.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.2f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.2f);

    seen.clear();
    slider->SetValue(21);  // snaps back to the value it already has
    EXPECT_FLOAT_EQ(slider->Value(), 20);
    EXPECT_EQ(seen, (std::vector<float>{21, 20}));
}

TEST_F(SliderTest, ValuesAreCleanedAndDirectionReversesTheFill) {
    struct Case {
        float in;
        bool whole;
        float out;
    } cases[] = {{-5, false, 0}, {150, false, 100}, {42.4f, true, 42}, {42.6f, true, 43}, {NAN, false, 0}};
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(50);
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->Value(), c.out) << c.in;
    }
    slider->SetWholeNumbers(false);
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 1.0f);
}

TEST_F(SliderTest, PressOnTheTrackJumpsAndDraggingTheHandleFollows) {
    slider->SetValue(0);
    ui->UpdateLayout();
    // The track spans x 240..840 on screen.
    Tap({240 + 450, 960});
    EXPECT_NEAR(slider->Value(), 75, 1e-3f);
    // Grabbing the handle off-centre does not jump; dragging moves by the finger's travel.
    ui->UpdateLayout();
    const Vector2 grab = Centre(*handle) + Vector2(10, 0);
    Drag(grab, grab + Vector2(-300, 0), 5);
    EXPECT_NEAR(slider->Value(), 25, 1e-3f);
    Drag({100, 960}, {100, 960}, 1);  // outside: nothing
    EXPECT_NEAR(slider->Value(), 25, 1e-3f);
}

}  // namespace
}  // namespace tb::testing
