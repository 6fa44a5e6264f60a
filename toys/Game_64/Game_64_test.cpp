/*
 * Plays the real board through a simulated finger and checks poses, flags, sounds, analytics and
 * colours afterwards. Tests load a scene, aim taps and drags at screen points computed from the
 * bubbles, and step time for longer than the 0.25 s pop or turn before they look at the result.
 * Board() and the helpers built on it need a Load first, as the controller comes from the loaded
 * scene. Heart is the shape shown at the start, with a yaw of 180 degrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "toys/Game_64/FidgetPopController.h"
#include "toys/Game_64/PopCon.h"
#include "toys/Game_64/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_64 {
namespace {

class BoardTest : public ::testing::Test {
public:
    toykit::ToySceneHarness toy;

    void Load(BoardOptions options = {}) {
        toy.Load("Game_64", [options](tb::Scene&) { BuildBoard(options); });
    }
    FidgetPopController& Board() { return *FidgetPopController::Instance(); }
    tb::Transform& Shape(const std::string& name) { return *Board().GetTransform().Find(name); }
    PopCon& Bubble(const std::string& shape, int k) {
        // Builds names such as Heart_Bubble_0, so the scene must name its bubbles this way from 0
        // up without gaps.
        return *Shape(shape).Find(shape + "_Bubble_" + std::to_string(k))->GetComponent<PopCon>();
    }
    tb::Vector2 At(const std::string& shape, int k) { return toy.ScreenPointOf(Bubble(shape, k).Owner()); }
    float Yaw(const std::string& shape) { return Shape(shape).EulerAngles().y; }
    // Counts bubbles pushed through, not those spent: IsInteractive flips with each pop and
    // survives a reset, so the count falls when a bubble pops back from the other side.
    int Popped(const std::string& shape) {
        int n = 0;
        for (PopCon* bubble : Shape(shape).GetComponentsInChildren<PopCon>())
            n += bubble->IsInteractive ? 1 : 0;
        return n;
    }
    // Clear of the shape and of every control.
    static constexpr tb::Vector2 kEmpty{20.0f, 930.0f};
    // The middle of a swatch (a canvas's world space is the screen's pixels).
    tb::Vector2 Control() {
        const tb::Vector3 p = tb::FindObject("ToyCanvas/Swatches/Swatch_4/Color")->GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(BoardTest, EachFrameThePointerPopsOrTurnsByMode) {
    struct Row {
        const char* what;
        bool autoRotate;
        std::function<void(BoardTest&)> gesture;
        int popped;
        float turned;  // degrees of hand turning (negative: the way a drag to the right turns it)
    };
    // 12 degrees per pixel per second: 100 pixels to the right at 60 frames a second is -20°.
    const Row rows[] = {
        {"auto: a drag over the shape pops every bubble it crosses", true,
         [](BoardTest& t) { t.toy.Drag(t.At("Heart", 0), t.At("Heart", 2), 12); }, 3, 0.0f},
        {"auto: a drag on empty space turns nothing", true,
         [](BoardTest& t) { t.toy.Drag(kEmpty, kEmpty + tb::Vector2(100, 0), 10); }, 0, 0.0f},
        {"auto: nothing pops while the finger is on a control", true,
         [](BoardTest& t) {
             t.toy.PressAt(t.Control());
             t.toy.Step(5);
             t.toy.Release();
         },
         0, 0.0f},
        {"manual: a press pops one bubble and the drag after it turns nothing", false,
         [](BoardTest& t) { t.toy.Drag(t.At("Heart", 0), t.At("Heart", 2), 12); }, 1, 0.0f},
        {"manual: a press on empty space turns the shape as the finger moves", false,
         [](BoardTest& t) { t.toy.Drag(kEmpty, kEmpty + tb::Vector2(100, 0), 10); }, 0, -20.0f},
        {"manual: a press on a control turns from where it went down", false,
         [](BoardTest& t) {
             // An earlier hand turn left the last turning position far to the left.
             t.toy.Drag(kEmpty, kEmpty, 1);
             // Taken after the first drag, so only the second one is measured. From 180 the shape
             // goes to 160, which needs no wrapping.
             const float before = t.Yaw("Heart");
             t.toy.Drag(t.Control(), t.Control() + tb::Vector2(100, 0), 10);
             EXPECT_NEAR(t.Yaw("Heart") - before, -20.0f, 0.01f);
         },
         0, -20.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh board for each row, so no pops or turns carry over.
        Load({.autoRotate = row.autoRotate});
        const float start = Yaw("Heart");
        row.gesture(*this);
        toy.StepSeconds(0.4f);
        EXPECT_EQ(Popped("Heart"), row.popped);
        EXPECT_NEAR(tb::Mathf::DeltaAngle(start, Yaw("Heart")), row.turned, 0.01f);
        // The release must have ended the press, whatever the mode.
        EXPECT_FALSE(Board().isInteractive);
        EXPECT_EQ(Board().namePop, "");
    }
}

TEST_F(BoardTest, TheLastPopTurnsTheShapeOverAndRearmsItsBubbles) {
    Load();
    const int count = static_cast<int>(Board().poppops.size());
    ASSERT_GT(count, 10);
    // All but the last bubble: the yaw of 180 below is still the starting one, so no turn has
    // begun.
    for (int k = 0; k < count - 1; ++k) toy.Tap(At("Heart", k));
    toy.StepSeconds(0.4f);
    EXPECT_NEAR(Yaw("Heart"), 180.0f, 0.01f);
    EXPECT_TRUE(Board().canInteractive);

    // The steps that follow run out the pop's animation, and stop on the frame that starts the
    // turn.
    toy.Tap(At("Heart", count - 1));
    while (Board().canInteractive) toy.Step();
    // Ignored while it turns: another shape, another pop.
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Star"));
    EXPECT_TRUE(Shape("Heart").Owner().ActiveSelf());
    toy.StepSeconds(0.4f);
    EXPECT_NEAR(tb::Mathf::DeltaAngle(0.0f, Yaw("Heart")), 0.0f, 0.01f);
    // Re-arming clears isChanged and isDone but leaves the bubbles pushed through, so all still
    // count.
    EXPECT_EQ(Popped("Heart"), count);
    for (int k = 0; k < count; ++k) {
        EXPECT_FALSE(Bubble("Heart", k).isChanged);
        EXPECT_FALSE(Bubble("Heart", k).isDone);
    }
    // From the back they pop back out, each once more.
    toy.Drag(At("Heart", 0), At("Heart", 2), 12);
    toy.StepSeconds(0.4f);
    EXPECT_EQ(Popped("Heart"), count - 3);
}

TEST_F(BoardTest, AShapeLeftDuringItsLastPopTurnsOverWhenItComesBack) {
    Load();
    const int count = static_cast<int>(Board().poppops.size());
    const float start = Yaw("Heart");
    // Every bubble is pressed but the last is still moving, so isDone is false for it and no turn
    // has started.
    for (int k = 0; k < count; ++k) toy.Tap(At("Heart", k));
    // Away before the last pop's animation ends, and back once it has.
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Star"));
    // The last pop ends while Star is current, so its callback checks Star's bubbles and turns
    // nothing.
    toy.StepSeconds(0.4f);
    ASSERT_TRUE(Bubble("Heart", count - 1).isDone);
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Heart"));
    toy.StepSeconds(0.4f);
    // Half a turn may read as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(tb::Mathf::DeltaAngle(start, Yaw("Heart"))), 180.0f, 0.01f);
    EXPECT_TRUE(Board().canInteractive);
    for (int k = 0; k < count; ++k) EXPECT_FALSE(Bubble("Heart", k).isChanged) << k;
    toy.Tap(At("Heart", 0));
    toy.StepSeconds(0.4f);
    // All bubbles came back pushed through and re-armed; the one pop brings the count down by one.
    EXPECT_EQ(Popped("Heart"), count - 1);
}

TEST_F(BoardTest, ABubbleWithoutItsOwnSoundPlaysOneOfTheBoards) {
    Load();
    auto lastClip = [] { return tb::AudioSystem::Current()->Record().Entries().back().clip; };
    toy.Tap(At("Heart", 3));
    // The board picks one of its clips at random, so only the name's prefix can be checked; rfind
    // with position 0 matches at the start alone.
    EXPECT_EQ(lastClip().rfind("pop.board.", 0), 0u) << lastClip();
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Circle"));
    toy.Tap(At("Circle", 0));
    EXPECT_EQ(lastClip(), "pop.ring.0");
    // One for each accepted pop; the click on the shape button adds none.
    EXPECT_EQ(toy.HapticTapCount(), 2u);
}

TEST_F(BoardTest, SwitchingShapesShowsOneShapeAndReportsItsName) {
    Load();
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Octopus"));
    EXPECT_FALSE(Shape("Heart").Owner().ActiveSelf());
    EXPECT_TRUE(Shape("Octopus").Owner().ActiveSelf());
    EXPECT_EQ(Board().poppops.size(), Shape("Octopus").GetComponentsInChildren<PopCon>().size());
    // Choosing the shape already shown must add no second event to the one expected.
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Octopus"));
    const std::vector<std::string> expected = {
        R"(engine Type_Play {"LevelName":"Game_64","Type":"Octopus"})",
    };
    std::vector<std::string> engineEvents;
    for (const std::string& e : toy.AnalyticsEvents()) {
        if (e.rfind("engine ", 0) == 0) engineEvents.push_back(e);
    }
    EXPECT_EQ(engineEvents, expected);
}

TEST(BoardWithAds, TheBoardAsksForTheInGameBannerOnItsFirstFrame) {
    // The fixture's harness is built with default options, so this test makes its own with ads on.
    toykit::ToySceneHarness toy({.ads = true});
    toy.Load("Game_64", BuildScene);
    toy.StepSeconds(5.0f);
    EXPECT_TRUE(toy.BannerVisible());
}

TEST_F(BoardTest, SwatchesRecolourEveryBubbleOfTheShape) {
    Load();
    ASSERT_TRUE(toy.Click("ToyCanvas/Swatches/Swatch_4/Color"));
    // Read from the swatch itself, so the test holds for any palette.
    const tb::Color chosen =
        tb::FindObject("ToyCanvas/Swatches/Swatch_4/Color")->GetComponent<tb::Image>()->GetColor();
    for (const tb::Ref<PopCon>& bubble : Board().poppops) {
        EXPECT_EQ(bubble->GetComponent<tb::MeshRenderer>()->SharedMaterial()->GetMainColor(), chosen);
    }
}

}  // namespace
}  // namespace Game_64
