#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "toys/Game_74/Game74_ButtonChange.h"
#include "toys/Game_74/Game74_ButtonRotateParent.h"
#include "toys/Game_74/Game74_SensoryButton.h"
#include "toys/Game_74/Scene.h"
#include "toys/Game_74/Tour.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_74 {
namespace {

using tb::Vector2;
using tb::Vector3;

class BoardTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_74", BuildScene); }
    Game74_ButtonChange& Button(int k) {
        return *tb::FindObject("Board/Buttons/Button_" + std::to_string(k))
                    ->GetComponent<Game74_ButtonChange>();
    }
    Vector2 At(int k) { return toy.ScreenPointOf(Button(k).Owner()); }
    float Depth(const Game74_ButtonChange& b) { return b.GetComponent<toykit::PressTween>()->Depth(); }
    // The clicks played since the last call, by clip name.
    std::vector<std::string> Clicks() {
        std::vector<std::string> out;
        for (const auto& e : tb::AudioSystem::Current()->Record().Entries()) out.push_back(e.clip);
        toy.ClearRecords();
        return out;
    }
};

struct TimingCase {
    const char* name;
    // Frames the first press is held, frames between its release and the second press (none: no
    // second press), and whether the finger stays on the second press.
    int held;
    int gap;
};
class BoardTimingTest : public BoardTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(BoardTimingTest, APressEndsDownWhileHeldAndUpOnceLetGo) {
    const TimingCase& c = GetParam();
    Game74_ButtonChange& b = Button(4);
    toy.PressAt(At(4));
    toy.Step(c.held - 1);
    toy.Release();
    if (c.gap < 0) {
        // A tap quicker than the press: the release waits, then the button comes up.
        toy.StepSeconds(0.4f);
        EXPECT_EQ(Clicks(), (std::vector<std::string>{"board.button.down", "board.button.up"}));
        EXPECT_FLOAT_EQ(Depth(b), 0.0f);
        EXPECT_EQ(b.GetTransform().LocalPosition(), b.posStart);
        return;
    }
    toy.Step(c.gap);
    toy.PressAt(At(4));
    toy.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Depth(b), 1.0f) << "held: it stays down";
    EXPECT_EQ(b.GetTransform().LocalPosition(), b.posEnd);
    EXPECT_FALSE(b.press.isEnd);
    toy.Release();
    toy.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Depth(b), 0.0f);
    EXPECT_EQ(Clicks().back(), "board.button.up");
}

INSTANTIATE_TEST_SUITE_P(Timings, BoardTimingTest,
                         ::testing::Values(
                             // Down and up in two frames, under the press's 0.1 s.
                             TimingCase{"QuickTap", 2, -1},
                             // Pressed again while the quick tap's release waits for the way down.
                             TimingCase{"AgainDuringTheLateRelease", 2, 1},
                             // Pressed again while it goes back up.
                             TimingCase{"AgainOnTheWayUp", 10, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoardTest, ASlideFromOneButtonToAnotherSwapsThemInOneFrameAndOffTheBoardKeepsTheLast) {
    toy.PressAt(At(0));
    toy.Step(10);
    ASSERT_TRUE(Button(0).press.isChange);
    toy.DragTo(At(3));
    EXPECT_FALSE(Button(0).press.isChange);
    EXPECT_TRUE(Button(3).press.isChange);
    EXPECT_EQ(Game74_SensoryButton::Instance()->CurrentButton(), static_cast<IButtonSensory*>(&Button(3)));
    // Off the board, and onto an object on the buttons' layer that is no button: both no hit.
    tb::SceneObject* stray =
        toykit::Obj("Stray").AtWorld({-3.5f, 3.2f, -1.0f}).Layer(kButtonLayer).Sphere(0.4f);
    toy.DragTo({5.0f, 5.0f});
    toy.DragTo(toy.ScreenPointOf(*stray));
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(Button(3).press.isChange);
    EXPECT_FLOAT_EQ(Depth(Button(3)), 1.0f);
    toy.Release();
    toy.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Depth(Button(3)), 0.0f);
    EXPECT_EQ(toy.HapticTapCount(), 0u) << "the board has no haptics";
}

TEST_F(BoardTest, TheTabsSwitchBoardsAndAPressBeginningOnThemPressesNothing) {
    ASSERT_TRUE(toy.Click("ToyCanvas/Tabs/Tab_Keys"));
    EXPECT_FALSE(tb::FindObject("Board/Buttons"));
    tb::SceneObject* key = tb::FindObject("Board/Keys/Key_2/Cap");
    ASSERT_NE(key, nullptr);
    auto* tilt = key->GetComponent<Game74_ButtonRotateParent>();
    const tb::Vector3 up = key->GetTransform().Parent()->LocalEulerAngles();
    toy.PressAt(toy.ScreenPointOf(*key));
    toy.StepSeconds(0.2f);
    EXPECT_NEAR(tb::Quaternion::Angle(key->GetTransform().Parent()->LocalRotation(),
                                      tb::Quaternion::Euler(tilt->eulerEnd)),
                0.0f, 0.01f);
    toy.Release();
    toy.StepSeconds(0.2f);
    EXPECT_NEAR(
        tb::Quaternion::Angle(key->GetTransform().Parent()->LocalRotation(), tb::Quaternion::Euler(up)), 0.0f,
        0.01f);

    toy.Drag(toy.ScreenPointOf("ToyCanvas/Tabs/Tab_Rockers"), toy.ScreenPointOf(*key), 8);
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(tilt->press.isChange);
    EXPECT_EQ(Game74_SensoryButton::Instance()->CurrentButton(), nullptr);
}

// The tour's block as the driver plays it: a column of buttons, then the keys.
TEST_F(BoardTest, TheTourSlidesDownTheButtonsAndAcrossTheKeys) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_NE(tb::FindObject("Board/Keys"), nullptr);
    EXPECT_GE(Clicks().size(), 6u);
}

}  // namespace
}  // namespace Game_74
