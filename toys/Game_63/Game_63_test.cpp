#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_63/Poppop.h"
#include "toys/Game_63/PoppopController.h"
#include "toys/Game_63/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_63 {
namespace {

using tb::Vector3;

TEST(PoppopRules, TargetVertexMirrorsOnlyWhatLiesStrictlyAboveTheThreshold) {
    struct Case {
        float z, check, mirror, expected;
    };
    const Case cases[] = {
        {0.4f, -0.6f, -0.9f, -2.2f},   // the dome's top goes through to the other side
        {-0.5f, -0.6f, -0.9f, -1.3f},  // just above the rim
        {-0.6f, -0.6f, -0.9f, -0.6f},  // exactly on the threshold: stays
        {-1.2f, -0.6f, -0.9f, -1.2f},  // the sheet's back face: stays
        {0.0f, -0.2f, -0.5f, -1.0f},   // overrides from the scene
        {-0.3f, -0.2f, -0.5f, -0.3f},
    };
    for (const Case& c : cases) {
        const Vector3 out = Poppop::TargetVertex({0.25f, -0.75f, c.z}, c.check, c.mirror);
        EXPECT_FLOAT_EQ(out.z, c.expected) << "z " << c.z;
        EXPECT_FLOAT_EQ(out.x, 0.25f);
        EXPECT_FLOAT_EQ(out.y, -0.75f);
    }
}

TEST(PoppopRules, PressDecisionByAngleAndState) {
    struct Case {
        float angle;
        bool pushed, animating;
        std::optional<bool> result;
    };
    const Case cases[] = {
        {0.0f, false, false, true},  // front, out: goes in
        {89.9f, false, false, true},
        {45.0f, true, false, std::nullopt},  // front, already in
        {90.0f, false, false, true},         // side-on flips whichever it was
        {90.0f, true, false, false},
        {90.1f, false, false, std::nullopt},  // behind, out: cannot be pressed
        {135.0f, true, false, false},         // behind, in: comes back out
        {180.0f, true, false, false},
        {0.0f, false, true, std::nullopt},  // any press while animating
        {180.0f, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Poppop::PressResult(c.angle, c.pushed, c.animating), c.result)
            << c.angle << "° pushed " << c.pushed << " animating " << c.animating;
    }
}

class SheetTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(SheetOptions options = {}) {
        toy.Load("Game_63", [options](tb::Scene&) { BuildSheet(options); });
    }
    PoppopController& Sheet() { return *PoppopController::Instance(); }
    tb::SceneObject& BubbleObject(int row, int column) {
        return *tb::FindObject("Sheet/Bubble_" + std::to_string(row) + "_" + std::to_string(column));
    }
    Poppop& Bubble(int row, int column) { return *BubbleObject(row, column).GetComponent<Poppop>(); }
    tb::Vector2 At(int row, int column) { return toy.ScreenPointOf(BubbleObject(row, column)); }
    float Yaw() { return Sheet().GetTransform().EulerAngles().y; }
    // Long enough for any press animation and a turn to end.
    void Settle() { toy.StepSeconds(0.6f); }
};

TEST_F(SheetTest, EveryBubbleIsUniquelyNamedOnTheRayLayerWithADomeThatGoesThrough) {
    Load();
    std::set<std::string> names;
    const auto bubbles = Sheet().GetComponentsInChildren<Poppop>();
    ASSERT_EQ(bubbles.size(), 36u);
    for (Poppop* bubble : bubbles) {
        names.insert(bubble->Owner().Name());
        EXPECT_EQ(Sheet()._layerCheck, 1 << bubble->Owner().Layer());
        EXPECT_NE(bubble->GetComponent<tb::SphereCollider>(), nullptr);
        ASSERT_TRUE(bubble->mesh);
        // The rim and the hole's wall stay (at or below the threshold); the dome passes through
        // the sheet and stands out of the back face (-1.2) when pushed.
        size_t dome = 0;
        for (size_t i = 0; i < bubble->originalVertices().size(); ++i) {
            const Vector3 rest = bubble->originalVertices()[i];
            const Vector3 pushed = bubble->targetVertices()[i];
            if (rest.z <= -0.6f) {
                EXPECT_EQ(pushed, rest);
            } else {
                ++dome;
                EXPECT_LT(pushed.z, -1.2f);
            }
        }
        EXPECT_GT(dome, bubble->originalVertices().size() / 2);
    }
    EXPECT_EQ(names.size(), bubbles.size());
}

TEST_F(SheetTest, DragAcrossThreeBubblesPressesEachOnceAndTheLateOneCountsTowardTheNextTurn) {
    Load();
    toy.Drag(At(0, 0), At(0, 2), 9);
    EXPECT_EQ(toy.OneShotCount(), 3u);
    EXPECT_EQ(toy.HapticTapCount(), 3u);
    Settle();
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(Bubble(0, c).IsInteractive) << c;
    EXPECT_FALSE(Bubble(0, 3).IsInteractive);
    // The first two ended before the turn began and emptied the list; the third ended during it.
    EXPECT_EQ(Sheet().number, 1);
    EXPECT_EQ(Sheet().listInteractive, std::vector<std::string>{"Bubble_0_2"});
    EXPECT_NEAR(Yaw(), 0.0f, 0.01f);
    // The mesh ends on the pushed shape exactly.
    EXPECT_EQ(Bubble(0, 1).mesh->Vertices(), Bubble(0, 1).targetVertices());
}

TEST_F(SheetTest, TurnsThatFallDueDuringATurnFollowItInsteadOfCuttingIn) {
    Load();
    // Six bubbles in a fifth of a second: three turns' worth of presses before the first ends.
    toy.Drag(At(0, 0), At(0, 5), 12);
    float last = Yaw();
    float largestStep = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        toy.Step();
        largestStep = std::max(largestStep, std::fabs(tb::Mathf::DeltaAngle(last, Yaw())));
        last = Yaw();
    }
    EXPECT_EQ(Sheet().number, 3);
    EXPECT_TRUE(Sheet().canInteractive);
    EXPECT_NEAR(tb::Mathf::DeltaAngle(0.0f, Yaw()), 0.0f, 0.01f);
    // A quarter-second half turn moves at most 180° · 2 / 15 a frame (out-quadratic starts fastest).
    EXPECT_LT(largestStep, 25.0f);
}

TEST_F(SheetTest, OnlyLiftingTheFingerOrTouchingAnotherBubbleRearmsTheBubbleUnderIt) {
    // Five columns, so the middle column stays under the finger when the sheet turns.
    Load({.columns = 5, .rows = 3});
    toy.Tap(At(0, 2));
    toy.PressAt(At(1, 2));
    Settle();
    ASSERT_EQ(Sheet().number, 1);
    // Seen from behind now, the pushed bubble could be pushed back out, but the finger has not
    // left it.
    toy.Step(20);
    EXPECT_TRUE(Bubble(1, 2).IsInteractive);
    // Off onto empty space and back.
    toy.DragTo({8.0f, 8.0f});
    toy.DragTo(At(1, 2));
    Settle();
    EXPECT_TRUE(Bubble(1, 2).IsInteractive);
    EXPECT_EQ(Sheet().previousName, "Bubble_1_2");
    // Another bubble (refused from behind, unpushed) and back: the press goes through.
    toy.DragTo(At(2, 2));
    toy.DragTo(At(1, 2));
    Settle();
    EXPECT_FALSE(Bubble(1, 2).IsInteractive);
    EXPECT_FALSE(Bubble(2, 2).IsInteractive);
    // Lifting re-arms it too.
    toy.Release();
    EXPECT_EQ(Sheet().previousName, "");
    toy.PressAt(At(0, 2));
    Settle();
    EXPECT_FALSE(Bubble(0, 2).IsInteractive);
    EXPECT_EQ(Sheet().number, 2);
}

TEST_F(SheetTest, PressesDuringTheAnimationOrTheTurnAreIgnored) {
    Load();
    toy.Tap(At(0, 0));
    toy.Tap(At(0, 0));
    toy.Step(30);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    // Its callback ran once: one name, no turn.
    EXPECT_EQ(Sheet().listInteractive, std::vector<std::string>{"Bubble_0_0"});
    EXPECT_EQ(Sheet().number, 0);

    toy.Tap(At(0, 1));
    toy.StepSeconds(0.25f);
    ASSERT_FALSE(Sheet().canInteractive);
    toy.PressAt(At(3, 3));
    toy.Release();
    EXPECT_EQ(Sheet().previousName, "");
    Settle();
    EXPECT_FALSE(Bubble(3, 3).IsInteractive);
    EXPECT_EQ(toy.OneShotCount(), 2u);
    EXPECT_TRUE(Sheet().canInteractive);
}

TEST_F(SheetTest, ABubblePutBackOutAndPressedAgainCountsOnceTowardTheTurn) {
    Load();
    toy.Tap(At(1, 1));
    Settle();
    Bubble(1, 1).OnReset();
    EXPECT_FALSE(Bubble(1, 1).IsInteractive);
    EXPECT_EQ(Bubble(1, 1).mesh->Vertices(), Bubble(1, 1).originalVertices());
    toy.Tap(At(1, 1));
    Settle();
    EXPECT_TRUE(Bubble(1, 1).IsInteractive);
    EXPECT_EQ(Sheet().number, 0);
    EXPECT_EQ(Sheet().listInteractive.size(), 1u);
}

TEST_F(SheetTest, ASheetOfOneBubbleNeverTurns) {
    Load({.columns = 1, .rows = 1, .swatches = false});
    toy.Tap(At(0, 0));
    Settle();
    toy.Tap(At(0, 0));
    Settle();
    EXPECT_TRUE(Bubble(0, 0).IsInteractive);
    EXPECT_EQ(Sheet().number, 0);
    EXPECT_NEAR(Yaw(), 180.0f, 0.01f);
}

TEST_F(SheetTest, TurnsGoFrom180To0AndBackAgain) {
    Load({.columns = 5, .rows = 3});
    // Two presses of the middle column per turn: pushed in from the front, out from behind.
    const float expectedEnds[] = {0.0f, 180.0f, 0.0f};
    for (int turn = 0; turn < 3; ++turn) {
        const float start = Yaw();
        toy.Tap(At(0, 2));
        toy.Tap(At(1, 2));
        // Wait for the second press to end, then watch the turn frame by frame.
        while (Sheet().canInteractive) toy.Step();
        float last = start;
        while (!Sheet().canInteractive) {
            toy.Step();
            const float yaw = Yaw() > 359.0f ? 0.0f : Yaw();
            if (turn % 2 == 0)
                EXPECT_LE(yaw, last + 1e-3f);
            else
                EXPECT_GE(yaw, last - 1e-3f);
            last = yaw;
        }
        EXPECT_NEAR(last, expectedEnds[turn], 0.01f) << "turn " << turn + 1;
        EXPECT_EQ(Sheet().number, turn + 1);
    }
}

TEST_F(SheetTest, SwitchesOffSilenceThePressesButNotThePlay) {
    Load();
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    toy.Tap(At(2, 2));
    toy.Tap(At(2, 3));
    Settle();
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
    EXPECT_TRUE(Bubble(2, 2).IsInteractive);
    EXPECT_EQ(Sheet().number, 1);
}

TEST(SheetAlone, WithoutTheShellTheSheetPlaysWithSoundAndHaptics) {
    toykit::ToySceneHarness toy({.managers = false});
    toy.Load("Game_63", BuildScene);
    toy.Tap(toy.ScreenPointOf(*tb::FindObject("Sheet/Bubble_0_0")));
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(tb::FindObject("Sheet/Bubble_0_0")->GetComponent<Poppop>()->IsInteractive);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
}

TEST(SheetWithAds, TheSheetAsksForTheInGameBannerOnItsFirstFrame) {
    toykit::ToySceneHarness toy({.ads = true});
    toy.Load("Game_63", BuildScene);
    EXPECT_FALSE(toy.BannerVisible());
    // Asked for before it has loaded, the banner shows as soon as it has.
    toy.StepSeconds(5.0f);
    EXPECT_TRUE(toy.BannerVisible());
}

TEST_F(SheetTest, SwatchesRecolourOnlyTheBubbleTouchedLast) {
    Load();
    auto colorOf = [&](int r, int c) {
        return BubbleObject(r, c).GetComponent<tb::MeshRenderer>()->SharedMaterial()->GetMainColor();
    };
    const tb::Color before = colorOf(0, 0);
    // Nothing touched yet: nothing to recolour.
    ASSERT_TRUE(toy.Click("ToyCanvas/Swatches/Swatch_5/Color"));
    EXPECT_EQ(colorOf(0, 0), before);

    toy.Tap(At(0, 4));
    ASSERT_TRUE(toy.Click("ToyCanvas/Swatches/Swatch_5/Color"));
    EXPECT_NE(colorOf(0, 4), before);
    EXPECT_EQ(colorOf(0, 3), before);
    // The swatch press itself went to the interface, not to the sheet.
    Settle();
    EXPECT_EQ(Sheet().number, 0);
}

}  // namespace
}  // namespace Game_63
