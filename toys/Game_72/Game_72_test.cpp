/*
 * Plays the zipper through its real scene and checks the ticks, haptics, whizzes, the pull's
 * limits and the bent tape vertices. The fixture loads the scene anew for a test, finds the
 * controller in it, and turns world heights into finger positions, so a test can ask for travel in
 * the units the controller counts. A test grabs the pull with `Pull`, may drag on with
 * `toy.DragTo`, then reads the harness's haptic count and the audio system's record. A bare scene
 * at the end covers a controller with nothing wired to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "toys/Game_72/Game72_ZipController.h"
#include "toys/Game_72/LineCuver.h"
#include "toys/Game_72/Scene.h"
#include "toys/Game_72/Tour.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_72 {
namespace {

using tb::AudioRecordKind;
using tb::Vector2;
using tb::Vector3;

class ZipTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_72", BuildScene); }
    // Looked up on each call and dereferenced unchecked, so it needs a loaded scene that holds a
    // controller.
    Game72_ZipController& Zip() { return *tb::FindObjectOfType<Game72_ZipController>(); }
    float Height() { return Zip()._tranControl->Position().y; }
    // The zip's plane is the drag's depth, so a world height there is a height on screen.
    Vector2 At(float height) { return toy.ScreenPointOf(Vector3(0.0f, height, 0.0f)); }
    // Grabs the pull and draws it `step` a frame for `frames` frames (world units), keeping hold.
    void Pull(float step, int frames) {
        // The target height is summed here and not read back from the pull, so the finger keeps
        // its even step even if the pull has stopped at a limit.
        float h = Height();
        toy.PressAt(toy.ScreenPointOf(*tb::FindObject("Pull")));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Zip().isDrag);
        for (int i = 0; i < frames; ++i) toy.DragTo(At(h += step));
    }
    std::vector<tb::AudioRecordEntry> Sounds(std::string_view prefix) {
        std::vector<tb::AudioRecordEntry> out;
        // Matching by prefix lets "zip.tick" gather all three tick clips, and "zip" the ticks and
        // the whizz together.
        for (const tb::AudioRecordEntry& e : tb::AudioSystem::Current()->Record().Entries())
            if (e.kind == AudioRecordKind::OneShot && e.clip.starts_with(prefix)) out.push_back(e);
        return out;
    }
};

TEST_F(ZipTest, ASlowDragTicksOnceATenthOfTravelEachWithAHapticAndASound) {
    // A tick every four frames: each tick counts the travel from the last tick's height.
    Pull(0.0251f, 40);
    // Four steps of 0.0251 make 0.1004, just over the 0.1 that a tick needs, so 40 frames give ten
    // ticks.
    EXPECT_EQ(toy.HapticTapCount(), 10u);
    const auto ticks = Sounds("zip.tick");
    EXPECT_EQ(ticks.size(), 10u);
    // The 1e-6 leaves room for rounding in the recorded times.
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i].time - ticks[i - 1].time, 0.05 - 1e-6);
    EXPECT_TRUE(Sounds("zip.whizz").empty());
    toy.Release();
    EXPECT_FALSE(Zip().isDrag);
}

TEST_F(ZipTest, TicksEveryFrameSoundNoCloserThanTheirSpacing) {
    // Twelve steps of 0.12 go from 0.6 down to −0.84, short of the lower limit, so no step is cut
    // and each one passes 0.1. The haptics come with each tick, while the sounds are thinned by
    // their spacing.
    Pull(-0.12f, 12);
    EXPECT_EQ(toy.HapticTapCount(), 12u);
    const auto ticks = Sounds("zip.tick");
    EXPECT_GE(ticks.size(), 3u);
    EXPECT_LT(ticks.size(), 12u);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i].time - ticks[i - 1].time, 0.05 - 1e-6);
}

TEST_F(ZipTest, AFastSweepTicksSilentlyAndWhizzesOnceARun) {
    // Steps of 0.3 are over the 0.25 limit for a tick sound, and ten of them end at 3.6, still
    // under the upper limit of 4.
    Pull(0.3f, 10);
    EXPECT_EQ(toy.HapticTapCount(), 10u);
    EXPECT_TRUE(Sounds("zip.tick").empty()) << "steps over 0.25 play no tick";
    EXPECT_EQ(Sounds("zip.whizz").size(), 1u) << "one whizz in the run, however long";
    toy.Step(2);  // held still: the run ends
    // Height is read again before each step, so the finger leads the pull by 0.3 each time: 2.4 of
    // travel back down, well past the 1.0 that a whizz needs.
    for (int i = 0; i < 8; ++i) toy.DragTo(At(Height() - 0.3f));
    EXPECT_EQ(Sounds("zip.whizz").size(), 2u) << "a new run, a new whizz";
}

TEST_F(ZipTest, TheWhizzFollowsTheSoundSwitchAndTheHapticsTheirs) {
    toy.Settings()->SetIsSoundOn(false);
    Pull(0.3f, 8);
    EXPECT_TRUE(Sounds("zip").empty());
    EXPECT_EQ(toy.HapticTapCount(), 8u);
    toy.Release();
    toy.Settings()->SetIsSoundOn(true);
    toy.Settings()->SetIsVibration(false);
    // The eight taps of the first half would otherwise spoil the zero expected below.
    toy.ClearRecords();
    Pull(-0.02f, 30);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
    EXPECT_FALSE(Sounds("zip.tick").empty());
}

TEST_F(ZipTest, ThePullStopsAtItsEndsHoweverFarTheFingerGoesAndItsTabTurnsToTheFinger) {
    // Zero frames: the pull is grabbed and held without being moved.
    Pull(0.0f, 0);
    toy.DragTo({270, 990});
    EXPECT_FLOAT_EQ(Height(), Game72_ZipController::kHighest);
    toy.DragTo({270, -40});
    EXPECT_FLOAT_EQ(Height(), Game72_ZipController::kLowest);
    EXPECT_LT(Zip()._tranDrag->Forward().y, -0.9f) << "the finger far below: the tab points down";
    toy.DragTo({530, 60});
    EXPECT_GT(Zip()._tranDrag->Forward().x, 0.3f) << "to the right and below: the tab turns right";
}

TEST_F(ZipTest, APressBesideThePullStartsNoDrag) {
    toy.PressAt({60, 480});
    toy.DragTo({60, 700});
    EXPECT_FALSE(Zip().isDrag);
    // 0.6 is the height at which the scene places the pull.
    EXPECT_FLOAT_EQ(Height(), 0.6f);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

struct BendCase {
    const char* name;
    float height;
};

// Building on ZipTest gives each height a freshly loaded scene with the pull at rest.
class ZipBendTest : public ZipTest, public ::testing::WithParamInterface<BendCase> {};

TEST_P(ZipBendTest, EachTapeStandsOpenExactlyAboveTheOpeningPoint) {
    Pull(0.0f, 0);
    toy.DragTo(At(GetParam().height));
    // The opening below is judged from the asked height, not the pull's own, so the two must agree
    // first.
    ASSERT_NEAR(Height(), GetParam().height, 1e-4f);
    for (const char* name : {"Zip/TapeLeft", "Zip/TapeRight"}) {
        const LineCuver& tape = *tb::FindObject(name)->GetComponent<LineCuver>();
        const std::vector<Vector3>& now =
            tb::FindObject(name)->GetComponent<tb::MeshFilter>()->GetMesh()->Vertices();
        ASSERT_EQ(now.size(), tape.vertices.size());
        size_t open = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            const Vector3 rest = tape.vertices[i];
            // The tape's z is world up from the zip's foot at 0.
            const bool above = rest.z > GetParam().height + tape.distanceUp;
            EXPECT_FLOAT_EQ(now[i].x, rest.x + (above ? tape.rangePosX * tape.Direction : 0.0f)) << name << i;
            EXPECT_EQ(now[i].z, rest.z);
            open += above;
        }
        // Both counts matter: a tape wholly open or wholly closed would pass the vertex checks
        // without showing where the opening starts.
        EXPECT_GT(open, 0u);
        EXPECT_LT(open, now.size());
    }
}

// The first and last heights are the drag's own limits, so the tapes are checked at both ends of
// the travel.
INSTANTIATE_TEST_SUITE_P(Heights, ZipBendTest,
                         ::testing::Values(BendCase{"Bottom", -1.4f}, BendCase{"Low", -0.5f},
                                           BendCase{"Middle", 1.3f}, BendCase{"Top", 4.0f}),
                         [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST_F(ZipTest, TheTapesAreBentFromTheStartAndDoNotShareAMesh) {
    auto* left = tb::FindObject("Zip/TapeLeft")->GetComponent<tb::MeshFilter>();
    auto* right = tb::FindObject("Zip/TapeRight")->GetComponent<tb::MeshFilter>();
    EXPECT_NE(left->GetMesh(), right->GetMesh());
    const LineCuver& curve = *left->Owner().GetComponent<LineCuver>();
    EXPECT_NE(left->GetMesh()->Vertices(), curve.vertices) << "open above the pull at rest";
    // A copy, so that the comparison after the left tape bends is against the old positions.
    const std::vector<Vector3> rightBefore = right->GetMesh()->Vertices();
    left->Owner().GetComponent<LineCuver>()->Bend({0.0f, -1.4f, 0.0f});
    EXPECT_EQ(right->GetMesh()->Vertices(), rightBefore);
}

TEST_F(ZipTest, TheTourPullsTheZipUpThenSweepsItToTheBottomWithAWhizz) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    EXPECT_FLOAT_EQ(Height(), Game72_ZipController::kLowest);
    EXPECT_FALSE(Zip().isDrag);
    // Exactly one, so the slow part of the tour must stay below the whizz.
    EXPECT_EQ(Sounds("zip.whizz").size(), 1u);
    EXPECT_FALSE(Sounds("zip.tick").empty());
}

// A plain TEST, since the fixture would load the full scene. The log capture is made before the
// load so that it hears what the controller reports while starting.
TEST(ZipScene, WithoutTicksOrAPullTheZipSaysSoAndRuns) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare",
             [](tb::Scene&) { tb::SceneObject::Create("Toy")->AddComponent<Game72_ZipController>(); });
    EXPECT_TRUE(log.Contains("no pull"));
    toy.PressAt({270, 480});
    toy.DragTo({270, 600});
    toy.Release();
    EXPECT_FALSE(tb::FindObjectOfType<Game72_ZipController>()->isDrag);
}

}  // namespace
}  // namespace Game_72
