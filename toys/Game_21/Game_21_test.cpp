/*
 * Checks the wrap and the crushing room by playing them through a scene harness with taps, drags
 * and stepped time. The first tests cover the charge table and the popped mesh alone. WrapTest
 * loads a small sheet, clears the random charges and sets its own, then compares pops, icons,
 * sounds and counts. RoomTest does the same for the props and their timing, and the last tests go
 * from one scene to the other by their buttons and by the tour. Expected numbers come from the 7 x
 * 5 sheet and the set of 6 props, so a change to either layout changes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/BoxCollider.h"
#include "toys/Game_21/BrokenController.h"
#include "toys/Game_21/Bubble.h"
#include "toys/Game_21/BubbleController.h"
#include "toys/Game_21/CrushProp.h"
#include "toys/Game_21/Scene.h"
#include "toys/Game_21/Tour.h"
#include "toys/Game_21/WrapArt.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_21 {
namespace {

using tb::Vector3;

TEST(Game21Rules, ChargesAreFourInTwentyNineOneOfEachKind) {
    std::vector<int> counts(kChargeKinds, 0);
    // Runs through every value the draw can give, so the check is exact and needs no random
    // sample.
    for (int k = 1; k <= 29; ++k) ++counts[static_cast<size_t>(Bubble::ChargeFor(k))];
    EXPECT_EQ(counts, (std::vector<int>{25, 1, 1, 1, 1}));
}

TEST(Game21Rules, ThePoppedShapeKeepsTheBubblesTopologyAndFilmAndLiesNearlyFlat) {
    const auto bubble = WrapArt::BubbleMesh();
    const auto popped = WrapArt::CrumpledMesh(*bubble, 7);
    ASSERT_EQ(popped->VertexCount(), bubble->VertexCount());
    EXPECT_EQ(popped->Triangles(), bubble->Triangles());
    float top = 0.0f;
    for (int i = 0; i < bubble->VertexCount(); ++i) {
        const Vector3 a = bubble->Vertices()[static_cast<size_t>(i)],
                      b = popped->Vertices()[static_cast<size_t>(i)];
        // Vertices on or outside the bubble's radius belong to the flat film. They must not move
        // at all, or the film would shift when a bubble pops; the small margin allows for rounding
        // in the root.
        if (std::sqrt(a.x * a.x + a.z * a.z) >= WrapArt::kBubbleRadius - 1e-4f) {
            EXPECT_EQ(a, b);
        }
        // The highest point of the popped shape, held under 0.2 below so that a popped bubble
        // looks flat.
        top = std::max(top, b.y);
    }
    EXPECT_LT(top, 0.2f);
    // The dome faces up, so the light and the camera above see its front.
    EXPECT_GT(bubble->Normals().back().y, 0.9f);
}

// A 7 x 5 sheet, seeded, with no charges but those a case sets.
class WrapTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(bool ui = false) {
        toy.Load("Game_21",
                 [ui](tb::Scene&) { BuildWrap({.columns = 7, .rows = 5, .allSheets = ui, .ui = ui}); });
        // The bubbles draw random charges as they wake. Clearing them after the load keeps a stray
        // charge from adding pops a test did not ask for.
        for (const auto& b : Controller().bubbles) b->_currentType = TypeBubble::normal;
    }
    BubbleController& Controller() { return *BubbleController::Instance(); }
    static std::string Name(int r, int c) { return "Bubble_" + std::to_string(r) + "_" + std::to_string(c); }
    Bubble& At(int r, int c) {
        // The path is always in Sheet_Clear, whichever sheet is on show, and a wrong row or column
        // dereferences null.
        return *tb::FindObject("Wrap/Sheet_Clear/" + Name(r, c))->GetComponent<Bubble>();
    }
    std::vector<std::string> Names(const std::vector<tb::Ref<Bubble>>& list) {
        std::vector<std::string> out;
        for (const auto& b : list) out.push_back(b->Owner().Name());
        return out;
    }
    // Names the bubbles of the sheet on show whose pop has started, in list order and not in the
    // order they popped.
    std::vector<std::string> Popped() {
        std::vector<std::string> out;
        for (const auto& b : Controller().bubbles)
            if (b->isDone) out.push_back(b->Owner().Name());
        return out;
    }
    // Pops the middle bubble by hand with `type` under it and records what pops after it (the
    // charge's pops), frame by frame, until nothing has popped for a second.
    std::vector<std::vector<std::string>> SetOff(TypeBubble type, int r = 2, int c = 3) {
        At(r, c)._currentType = type;
        toy.Tap(toy.ScreenPointOf(At(r, c).Owner()));
        std::vector<std::vector<std::string>> frames;
        // Taken after the tap, so the bubble that was tapped is already in `seen` and stays out of
        // the result.
        const std::vector<std::string> before = Popped();
        std::set<std::string> seen(before.begin(), before.end());
        // Counts steps in a row without a new pop. The limit of 60 has to outlast the pop and the
        // icon's delay, or the loop would end before the charge goes off.
        for (int quiet = 0; quiet < 60;) {
            toy.Step();
            std::vector<std::string> fresh;
            for (const std::string& n : Popped())
                if (seen.insert(n).second) fresh.push_back(n);
            if (fresh.empty()) {
                ++quiet;
            } else {
                quiet = 0;
                // One entry for each frame that had pops, so a test can check both the order and
                // that no two came together.
                frames.push_back(fresh);
            }
            // After a restore every name is already in `seen`, so nothing more could be recorded.
            if (Popped().empty() && !frames.empty()) break;  // restored
        }
        return frames;
    }
};

struct ChargeCase {
    TypeBubble type;
    std::vector<std::string> order;  // in order, after the charge's own bubble
};
class WrapChargeTest : public WrapTest, public ::testing::WithParamInterface<ChargeCase> {};

// The default of -1 matches no column and gives the whole row; a charge's own row passes its
// column to leave that bubble out.
std::vector<std::string> Row(int r, int skip = -1) {
    std::vector<std::string> out;
    for (int c = 0; c < 7; ++c)
        if (c != skip) out.push_back("Bubble_" + std::to_string(r) + "_" + std::to_string(c));
    return out;
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_P(WrapChargeTest, AChargePopsItsTargetsOneAFrameInOrderAndChargesItPopsDoNothing) {
    const ChargeCase& c = GetParam();
    Load();
    // A charge of another kind under every other bubble, to be set off by this one: none may go off.
    const TypeBubble chained = c.type == TypeBubble::dynamic ? TypeBubble::grenade : TypeBubble::dynamic;
    for (const auto& b : Controller().bubbles) {
        // The planted kind differs from the one under test, so the icon counts below can tell a
        // chained charge from the first one.
        if (b.Get() != &At(2, 3)) b->_currentType = chained;
    }
    const std::vector<std::vector<std::string>> frames = SetOff(c.type);
    ASSERT_FALSE(frames.empty());
    std::vector<std::string> order;
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].size(), 1u) << "one a frame";
        order.insert(order.end(), frames[i].begin(), frames[i].end());
    }
    // A mine pops all that is left, 35 - 1 = 34, and the last pop restores the sheet; an empty
    // Popped() with the colliders on shows that it did.
    if (c.type == TypeBubble::mine) {
        // Every bubble popped: the last pop made the sheet whole again, with new charges.
        EXPECT_EQ(order.size(), 34u);
        EXPECT_TRUE(Popped().empty());
        EXPECT_TRUE(At(0, 0).boxCollider->Enabled());
    } else {
        EXPECT_EQ(order, c.order);
    }
    EXPECT_EQ(Controller().IconsShown(chained), 0) << "a charge popped by a charge shows no icon";
    EXPECT_EQ(Controller().IconsShown(c.type), 1);
    // One for the tap plus the charge's pops: 1 + 8 = 9 for dynamic, 1 + 10 = 11 for the bomb, 1 +
    // 20 = 21 for the grenade and 35 for the mine. The restore after the mine does not lower it.
    EXPECT_EQ(Controller().NumberAll(), static_cast<int>(1 + order.size()));
    EXPECT_EQ(Controller().PendingCharges(), 0);
}

const char* ChargeName(TypeBubble type) {
    static const char* const kNames[] = {"normal", "dynamic", "bomb", "mine", "grenade"};
    return kNames[static_cast<int>(type)];
}

std::vector<std::string> MineOrder() {
    // By x; within a column the sheet's own order (far row first).
    std::vector<std::string> out;
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 5; ++r)
            if (!(r == 2 && c == 3)) out.push_back("Bubble_" + std::to_string(r) + "_" + std::to_string(c));
    return out;
}

// Orders worked out by hand from the layout for the charge at row 2, column 3. Row 0 is the far
// one, so "beyond" means a lower row number.
INSTANTIATE_TEST_SUITE_P(
    Charges, WrapChargeTest,
    ::testing::Values(
        // Nearest first: left and right (1.9), then far and near (2.14), then the corners.
        ChargeCase{TypeBubble::dynamic,
                   {"Bubble_2_2", "Bubble_2_4", "Bubble_1_3", "Bubble_3_3", "Bubble_1_2", "Bubble_3_2",
                    "Bubble_1_4", "Bubble_3_4"}},
        // Its row by x, then its column from the far end.
        ChargeCase{TypeBubble::bomb,
                   Join({Row(2, 3), {"Bubble_0_3", "Bubble_1_3", "Bubble_3_3", "Bubble_4_3"}})},
        ChargeCase{TypeBubble::mine, MineOrder()},
        // Its row, the row beyond it, the row before it, each by x.
        ChargeCase{TypeBubble::grenade, Join({Row(2, 3), Row(1), Row(3)})}),
    [](const auto& p) { return tb::test::ParamName(ChargeName(p.param.type)); });

TEST_F(WrapTest, ADraggedFingerPopsEachBubbleOnceAndTheCounterKeepsCountingAcrossRestores) {
    Load();
    toy.Drag(toy.ScreenPointOf(At(1, 0).Owner()), toy.ScreenPointOf(At(1, 6).Owner()), 14);
    // Twice the length of a pop, so the blends have ended and the controller has been told.
    toy.StepSeconds(0.3f);
    EXPECT_EQ(Popped(), Row(1));
    // One sound and one tap of the motor per bubble: the drag stays over a bubble for more than
    // one frame, yet it must not pop twice.
    EXPECT_EQ(toy.OneShotCount(), 7u);
    EXPECT_EQ(toy.HapticTapCount(), 7u);
    // Back over them: nothing.
    toy.Drag(toy.ScreenPointOf(At(1, 6).Owner()), toy.ScreenPointOf(At(1, 0).Owner()), 14);
    EXPECT_EQ(Controller().NumberAll(), 7);
    for (int r = 0; r < 5; ++r) {
        // Row 1 is already popped, so the other four rows add 28 to the 7 and complete the sheet.
        if (r == 1) continue;
        toy.Drag(toy.ScreenPointOf(At(r, 0).Owner()), toy.ScreenPointOf(At(r, 6).Owner()), 14);
    }
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(Popped().empty()) << "restored after the last pop";
    EXPECT_EQ(Controller().NumberAll(), 35);
    toy.Tap(toy.ScreenPointOf(At(0, 0).Owner()));
    // Read straight after the tap. The restore drew random charges, and waiting longer could let
    // one add its own pops.
    EXPECT_EQ(Controller().NumberAll(), 36);
}

TEST_F(WrapTest, NothingGoesOffAfterASheetSwitchOrOnceTheSceneIsLeft) {
    // Loaded with the interface and all the sheets, since the switch is made by pressing a sheet's
    // button.
    Load(true);
    At(2, 3)._currentType = TypeBubble::mine;
    toy.Tap(toy.ScreenPointOf(At(2, 3).Owner()));
    // Long enough for the 0.15 s pop to end and its charge to start, but short of the icon's
    // delay, so the switch below catches the charge while it waits.
    toy.StepSeconds(0.3f);
    ASSERT_EQ(Controller().PendingCharges(), 1);
    ASSERT_TRUE(toy.Click("ToyCanvas/Sheets/Sheet_Mint"));
    toy.StepSeconds(2.0f);
    EXPECT_EQ(Controller().PendingCharges(), 0);
    // Just the tapped bubble was counted; a mine that outlived the switch would have added the
    // rest of a sheet.
    EXPECT_EQ(Controller().NumberAll(), 1);
    EXPECT_EQ(Controller()._currentBubbles->Name(), "Sheet_Mint");
    EXPECT_EQ(toy.LastAnalyticsEvent("engine"),
              R"(engine Type_Play {"LevelName":"Game_21","Type":"Sheet_Mint"})");

    ASSERT_TRUE(toy.Click("ToyCanvas/Sheets/Sheet_Clear"));
    At(2, 3)._currentType = TypeBubble::mine;
    toy.Tap(toy.ScreenPointOf(At(2, 3).Owner()));
    toy.StepSeconds(0.3f);
    toy.Load("Elsewhere", [](tb::Scene&) { toykit::Obj("Nothing"); });
    toy.StepSeconds(2.0f);
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

TEST_F(WrapTest, TheIconPoolsStayFlatOverFiftyChargesAndTheirSoundsFollowTheSwitch) {
    Load();
    // Fifty charges, a fifth of a second apart: more at once than a kind's icons.
    for (int k = 0; k < 50; ++k) {
        const TypeBubble type = static_cast<TypeBubble>(1 + k % 3);  // mines would restore the sheet
        // Row and column step at different rates: (0, 0), (1, 3), (2, 6), (3, 2) and so on. As 5
        // and 7 share no factor, 35 charges in a row visit every bubble before one comes round
        // again.
        Bubble& b = At(k % 5, (k * 3) % 7);
        // An earlier charge may have popped this bubble, and OnEnter would then do nothing. The
        // sheet is made whole first, and the random charges that come with it are cleared again.
        if (b.isDone) {
            Controller().OnReset();
            for (const auto& other : Controller().bubbles) other->_currentType = TypeBubble::normal;
        }
        b._currentType = type;
        b.OnEnter(true);
        // Longer than a pop, so this bubble's charge has started before the next one is set off.
        toy.StepSeconds(0.2f);
    }
    toy.StepSeconds(1.5f);
    int shown = 0;
    for (const TypeBubble type : {TypeBubble::dynamic, TypeBubble::bomb, TypeBubble::grenade}) {
        // Exactly the number made at the start: later charges took over icons and never made the
        // pool grow.
        EXPECT_EQ(Controller().IconCount(type), BubbleController::kIconsPerKind) << static_cast<int>(type);
        shown += Controller().IconsShown(type);
    }
    // Some go unset: a pop that empties the sheet makes it whole again instead.
    EXPECT_GT(shown, 25);

    toy.Settings()->SetIsSoundOn(false);
    // Drops the sounds and taps of the fifty charges, so the counts below belong to the one bomb.
    toy.ClearRecords();
    Controller().OnReset();
    for (const auto& other : Controller().bubbles) other->_currentType = TypeBubble::normal;
    At(2, 3)._currentType = TypeBubble::bomb;
    At(2, 3).OnEnter(true);
    toy.StepSeconds(1.5f);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    // The sound switch must not silence the haptics. The bomb and its row and column give up to 11
    // taps, well over the 5 asked for.
    EXPECT_GT(toy.HapticTapCount(), 5u);
}

TEST_F(WrapTest, APressThatBeginsOnTheButtonsPopsNothingOnTheWayOut) {
    Load(true);
    // The press lands on a button and the finger ends over a bubble, so this covers the flag that
    // Update keeps from the moment of the press.
    toy.Drag(toy.ScreenPointOf("ToyCanvas/Sheets/Sheet_Rose"), toy.ScreenPointOf(At(0, 3).Owner()), 10);
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(Popped().empty());
    EXPECT_EQ(Controller()._currentBubbles->Name(), "Sheet_Clear") << "the drag left the button: no click";
}

TEST_F(WrapTest, APoppedShapeThatDoesNotFitIsReportedAndTheBubblePopsInItsRestShape) {
    Load();
    tb::ScopedLogCapture log;
    Bubble* odd = nullptr;
    {
        tb::BuildScope scope;
        toykit::Obj o("Odd", &Controller()._currentBubbles->GetTransform());
        o.At({0.0f, 0.0f, 9.0f})
            .Layer(kBubbleLayer)
            .Mesh(WrapArt::BubbleMesh(), nullptr)
            .Box({0, 0.3f, 0}, {1.7f, 0.6f, 1.7f});
        odd = o.Add<Bubble>();
        // A box has a different vertex count from the bubble. It is assigned before the build
        // scope closes because Setup compares the shapes once and would not notice a later change.
        odd->_targetMesh_1 = tb::ProceduralMesh::Box();
    }
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "it pops without changing shape"), 1u);
    // A copy, not a reference: the pop writes to the same mesh, and a reference would compare it
    // with itself.
    const std::vector<Vector3> rest = odd->mesh->Vertices();
    odd->_currentType = TypeBubble::normal;
    // Popped directly and not by a tap, because the bubble was added after the controller had
    // collected its list. It still reports to the controller when it ends.
    odd->OnEnter(true);
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(odd->IsDone());
    EXPECT_EQ(odd->mesh->Vertices(), rest);
}

// --- The crushing room ---

class RoomTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load(kRoomScene, BuildBrokenScene); }
    BrokenController& Room() { return *BrokenController::Instance.Get(); }
    std::vector<CrushProp*> Props() { return tb::FindObjectsOfType<CrushProp>(); }
};

TEST_F(RoomTest, EachPropIsCrushedOnceRemovesItselfAndANewSetComesTwoSecondsAfterTheLast) {
    std::vector<CrushProp*> props = Props();
    ASSERT_EQ(props.size(), 6u);
    EXPECT_EQ(Room().Number_Total(), 6);
    // Aims half a unit above the prop's origin, to hit its body and not the floor around it.
    const tb::Vector2 first =
        toy.ScreenPointOf(props.front()->Owner().GetTransform().Position() + Vector3(0, 0.5f, 0));
    toy.Tap(first);
    EXPECT_TRUE(props.front()->Crushed());
    EXPECT_EQ(Room().Number_Total(), 5);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_GE(toy.OneShotCount(), 1u);
    toy.Step(2);
    // Two frames on, the prop is still there but its colliders are off, so the same tap must not
    // count it off again.
    toy.Tap(first);
    EXPECT_EQ(Room().Number_Total(), 5) << "once only";

    // The brick is in the room but is no prop: it is only felt.
    toy.Tap(toy.ScreenPointOf(tb::FindObject("Brick")->GetTransform().Position() + Vector3(0, 0.25f, 0)));
    EXPECT_EQ(Room().Number_Total(), 5);
    // Three taps, three haptics: the prop, the same spot again and the brick. The room answers a
    // tap even when no prop is crushed.
    EXPECT_EQ(toy.HapticTapCount(), 3u);

    std::vector<tb::Ref<tb::SceneObject>> old;
    // Refs are kept because the props destroy themselves; they turn false when the objects go,
    // where the raw pointers would dangle.
    for (CrushProp* p : props) old.emplace_back(&p->Owner());
    // Starts at 1, as the first prop was crushed above.
    for (size_t i = 1; i < props.size(); ++i) {
        toy.Tap(toy.ScreenPointOf(props[i]->Owner().GetTransform().Position() + Vector3(0, 0.5f, 0)));
        toy.Step(2);
    }
    EXPECT_EQ(Room().Number_Total(), 0);
    EXPECT_FALSE(Room().isPlay);
    // Between two deadlines: the props remove themselves after 1 s, and the next set comes at 2 s.
    // The 0.2 s step further down then crosses the second one.
    toy.StepSeconds(1.9f);
    for (const auto& o : old) EXPECT_FALSE(o) << "crushed props leave before the next set";
    EXPECT_EQ(Props().size(), 0u);
    toy.StepSeconds(0.2f);
    EXPECT_EQ(Props().size(), 6u);
    EXPECT_TRUE(Room().isPlay);
    EXPECT_EQ(Room().Number_Total(), 6);
}

TEST(RoomWithoutProps, AnEmptyTemplateListIsLoggedAndTheRoomStillRuns) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load(kRoomScene, [](tb::Scene& scene) {
        BuildBrokenScene(scene);
        // Emptied while the scene is still being built, so the room finds no templates when it
        // lays out its first set.
        tb::FindObject("CrushRoom")->GetComponent<BrokenController>()->_objCreates.clear();
    });
    toy.Tap({270, 480});
    // Goes past the 2 s wait for a new set, so the single error also shows that the room does not
    // log it again and again.
    toy.StepSeconds(3.0f);
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "no props"), 1u);
    EXPECT_EQ(tb::FindObjectsOfType<CrushProp>().size(), 0u);
}

TEST(WrapAndRoom, TheCrushButtonOpensTheRoomAndItsBackButtonTheWrap) {
    toykit::ToySceneHarness toy;
    // The room has to be registered before its button is pressed, or the scene manager would have
    // nothing to load under that name.
    toy.Engine().Scenes().Register(-1, kRoomScene, BuildBrokenScene);
    toy.Load("Game_21", BuildScene);
    ASSERT_TRUE(toy.Click("ToyCanvas/Sheets/ButtonCrush"));
    // Gives the scene change a few frames to finish before the instances are looked at.
    toy.Step(3);
    ASSERT_TRUE(BrokenController::Instance);
    // The two controllers must not overlap: leaving a scene clears its instance, and code that
    // asks for it gets null.
    EXPECT_EQ(BubbleController::Instance(), nullptr);
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/ButtonBack"));
    toy.Step(3);
    EXPECT_FALSE(BrokenController::Instance);
    EXPECT_NE(BubbleController::Instance(), nullptr);
}

// The tour's block as the driver plays it: a drag over three rows, the crushing room and back.
TEST(WrapTour, TheTourPopsRowsVisitsTheRoomAndComesBack) {
    toykit::ToySceneHarness toy;
    toy.Engine().Scenes().Register(-1, kRoomScene, BuildBrokenScene);
    toy.Load("Game_21", BuildScene);
    // Plays the tour's own steps without taking its pictures, so a step whose target has been
    // renamed or moved fails here.
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    ASSERT_NE(BubbleController::Instance(), nullptr) << "back on the wrap";
    // A lower bound and not an exact count: this scene keeps its random charges, and one that goes
    // off adds more taps.
    EXPECT_GE(toy.HapticTapCount(), 12u) << "the wrap's pops and the room's tap";
}

}  // namespace
}  // namespace Game_21
