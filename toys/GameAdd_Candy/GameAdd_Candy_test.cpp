/*
 * Checks the candy toy at three depths: the flat designs, a lone piece worn step by step, and the
 * built scene played through a harness. The wear table calls the needle callback directly on a
 * hand-made piece, so its distances are exact. The scene tests press, drag and release at screen
 * points projected from world positions, then read the outcome from the controller, pieces,
 * needle, buttons and scratch canvas. Box opening, needle showing, cracks and resets take
 * simulated time, so the steps between an action and its check matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/PaintableTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "toys/GameAdd_Candy/BoxCandy.h"
#include "toys/GameAdd_Candy/CandyChallengeController.h"
#include "toys/GameAdd_Candy/CandyDesign.h"
#include "toys/GameAdd_Candy/LineBreak.h"
#include "toys/GameAdd_Candy/Needle.h"
#include "toys/GameAdd_Candy/Piece.h"
#include "toys/GameAdd_Candy/Scene.h"
#include "toys/GameAdd_Candy/Tour.h"
#include "toys/kit/TipPainter.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace GameAdd_Candy {
namespace {

using tb::Vector2;
using tb::Vector3;

// --- The candies as designed ---

TEST(CandyDesign, EveryShapeIsCutIntoARingOfPiecesWhoseLinesFollowTheOutline) {
    for (CandyShape shape : kShapes) {
        // DesignCandy clamps the count to 4 to 6, so these are the three counts it can produce;
        // any other would fail the size check below.
        for (int pieces : {4, 5, 6}) {
            const CandyDesign d = DesignCandy(shape, pieces);
            ASSERT_EQ(d.outer.size(), static_cast<size_t>(pieces)) << ShapeName(shape);
            // The outer lines together run the whole outline once: their lengths add up to it.
            float outline = 0.0f, lines = 0.0f;
            // The modulo adds the closing edge from the last point back to the first, since the
            // outline is stored without repeating its start.
            for (size_t i = 0; i < d.outline.size(); ++i)
                outline += (d.outline[(i + 1) % d.outline.size()] - d.outline[i]).Magnitude();
            for (const CandyPieceDesign& piece : d.outer) {
                ASSERT_EQ(piece.lines.size(), 1u);
                const std::vector<Vector2>& line = piece.lines.front();
                for (size_t i = 1; i < line.size(); ++i) {
                    const float step = (line[i] - line[i - 1]).Magnitude();
                    // Resampling splits a long edge into equal parts no longer than the spacing;
                    // the small allowance is for float rounding.
                    ASSERT_LE(step, kLineSpacing + 1e-5f) << ShapeName(shape);
                    lines += step;
                }
                // Each piece sits outside the shape: its centroid is in the ring.
                EXPECT_GT(piece.centroid.Magnitude(), 0.5f) << ShapeName(shape);
            }
            // Neighbouring pieces share the point where a cut leaves the outline, so their lines
            // meet without gap or overlap, and resampling along straight edges keeps the length. A
            // lost or doubled stretch would show as more than the 2% slack.
            EXPECT_NEAR(lines, outline, 0.02f * outline) << ShapeName(shape);
            // The centre's line lies inside, out of reach of a needle on the outline.
            for (const Vector2& p : d.centre.lines.front()) {
                float nearest = 1e9f;
                for (const Vector2& q : d.outline) nearest = std::min(nearest, (p - q).Magnitude());
                // Half of kCentreInset. The design drops line points with less than 0.6 x 0.15 =
                // 0.09 of clearance, and the distance to an outline vertex is never less than that
                // to the outline itself, so 0.075 leaves a margin.
                ASSERT_GT(nearest, 0.075f) << ShapeName(shape);
            }
        }
    }
}

// --- Wear: a bare piece with lines made for the table ---

struct WearStep {
    Vector2 at;
    bool broken;
    float tolerance;  // the centre's tolerance after the step; < 0: do not check
};
// One row of the table. The steps run in order on the same piece, so wear and spent tolerance
// carry over from one to the next.
struct WearCase {
    const char* name;
    bool centre;
    std::vector<std::vector<Vector2>> lines;
    std::vector<WearStep> steps;
};

// Holds no state of its own; each row builds a fresh piece in a fresh harness.
class PieceWear : public ::testing::TestWithParam<WearCase> {};

// Builds a piece with its lines as child objects and feeds it needle positions directly, without
// the managers, a needle or a press. Points and needle share the z = 0 plane, so distances are
// those of the 2D table.
TEST_P(PieceWear, WearsLinePointsWithinReachAndTheCentresToleranceOnlyOffTheLine) {
    const WearCase& c = GetParam();
    toykit::ToySceneHarness toy({.managers = false});
    Piece* piece = nullptr;
    toy.Load("wear", [&](tb::Scene&) {
        tb::SceneObject* o = tb::SceneObject::Create("Piece");
        piece = o->AddComponent<Piece>();
        piece->IsPieceCenter = c.centre;
        for (const std::vector<Vector2>& line : c.lines) {
            auto* l = tb::SceneObject::Create("Line", &o->GetTransform())->AddComponent<LineBreak>();
            for (const Vector2& p : line) l->_lines.emplace_back(p.x, p.y, 0.0f);
            piece->_lineBreaks.emplace_back(l);
        }
    });
    // The centre pays for the distance from the previous needle point, so this fixes where the
    // first step starts. From the origin, a first step to (0.3, 0.5) costs 0.5831.
    piece->_pointPrevious = Vector3::zero();
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const WearStep& s = c.steps[i];
        piece->OnNeedleMovement({s.at.x, s.at.y, 0.0f});
        EXPECT_EQ(piece->isBreak, s.broken) << c.name << " step " << i;
        // Rows for outer pieces pass -1, as do centre rows where just the break matters.
        if (s.tolerance >= 0.0f) {
            EXPECT_NEAR(piece->_rangeLength, s.tolerance, 1e-4f) << c.name << " step " << i;
        }
    }
}

// A line of three points 0.05 apart (length 0.1) and one of two (length 0.05).
const std::vector<std::vector<Vector2>> kTwoLines = {{{0, 0}, {0.05f, 0}, {0.1f, 0}}, {{0, 1}, {0.05f, 1}}};

// An outer piece breaks when one of its lines is worn out, not all of them. Holding the needle at
// (0.05, 0) takes three steps to wear three points, which shows that a step takes one point even
// when several are in reach. For the centre, the step to (0.6, 0.6) costs 0.8485 of 0.9 and leaves
// 0.0515, so the next step of 0.8 cracks it. The last row cracks it with the tolerance still at
// 0.9, through two steps on the two-point line.
INSTANTIATE_TEST_SUITE_P(
    Table, PieceWear,
    ::testing::Values(
        WearCase{"outer_breaks_on_its_short_line",
                 false,
                 kTwoLines,
                 {{{0.0f, 1.0f}, false, -1}, {{0.05f, 1.0f}, true, -1}}},
        WearCase{"outer_breaks_on_its_long_line",
                 false,
                 kTwoLines,
                 {{{0.0f, 0.0f}, false, -1}, {{0.05f, 0.0f}, false, -1}, {{0.1f, 0.0f}, true, -1}}},
        WearCase{"outer_one_point_a_step",
                 false,
                 kTwoLines,
                 {{{0.05f, 0.0f}, false, -1}, {{0.05f, 0.0f}, false, -1}, {{0.05f, 0.0f}, true, -1}}},
        WearCase{"outer_off_its_lines_nothing_happens",
                 false,
                 kTwoLines,
                 {{{0.5f, 0.5f}, false, -1}, {{2.0f, 2.0f}, false, -1}}},
        // The centre's tolerance is 6 x (0.1 + 0.05) = 0.9.
        WearCase{"centre_short_steps_cost_nothing",
                 true,
                 kTwoLines,
                 {{{0.5f, 0.5f}, false, 0.9f - 0.7071f},
                  {{0.52f, 0.5f}, false, 0.9f - 0.7071f},
                  {{0.5f, 0.52f}, false, 0.9f - 0.7071f}}},
        WearCase{"centre_steps_past_003_cost_their_length",
                 true,
                 kTwoLines,
                 {{{0.3f, 0.5f}, false, 0.9f - 0.5831f}, {{0.34f, 0.5f}, false, 0.9f - 0.5831f - 0.04f}}},
        WearCase{"centre_on_its_line_costs_nothing",
                 true,
                 kTwoLines,
                 {{{0.0f, 0.0f}, false, 0.9f}, {{0.05f, 1.0f}, false, 0.9f}}},
        WearCase{"centre_cracks_when_it_runs_out",
                 true,
                 kTwoLines,
                 {{{0.6f, 0.6f}, false, -1}, {{1.4f, 0.6f}, true, -1}}},
        WearCase{"centre_cracks_on_a_worn_line_too",
                 true,
                 kTwoLines,
                 {{{0.0f, 1.0f}, false, 0.9f}, {{0.05f, 1.0f}, true, 0.9f}}}),
    [](const ::testing::TestParamInfo<WearCase>& p) { return std::string(p.param.name); });

// --- The toy ---

class CandyTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    // Offering a single shape makes the level predictable: a reset brings another heart, so piece
    // names and lines can be looked up again.
    void Load() {
        toy.Load("GameAdd_Candy", [](tb::Scene&) { BuildCandy({.shapes = {CandyShape::Heart}}); });
        toy.StepSeconds(1.2f);  // the box opens
    }
    // These helpers look things up again on each call and dereference the result, so they need a
    // loaded level. After a reset they give the new candy, while a Piece reference taken earlier
    // belongs to the old one.
    CandyChallengeController& Controller() { return *CandyChallengeController::Current(); }
    Needle& TheNeedle() { return *Controller()._needleController.Get(); }
    tb::SceneObject& Candy() { return *Controller()._currentCandy.Get(); }
    Piece& Centre() { return *Candy().GetTransform().Find("Centre")->Owner().GetComponent<Piece>(); }
    Piece& Outer(int k) {
        return *Candy().GetTransform().Find("Outer_" + std::to_string(k))->Owner().GetComponent<Piece>();
    }
    // Takes the first line, which is enough because the design gives a piece exactly one. The copy
    // keeps a trace's path fixed while the piece is being worn.
    std::vector<Vector3> LineOf(Piece& piece) { return piece._lines.begin()->second; }
    Vector2 Screen(Vector3 world) { return toy.ScreenPointOf(world); }
    // Puts the needle down at a point and waits until it is shown.
    void NeedleDown(Vector3 at) {
        // A fatal assertion leaves just this helper, not the test that called it, so a needle that
        // fails to show is reported and the caller carries on.
        toy.PressAt(Screen(at));
        toy.StepSeconds(0.6f);
        ASSERT_EQ(TheNeedle()._currentState, NeedleState::OnShowing);
    }
    // The needle along a line's points, one a frame.
    void Trace(const std::vector<Vector3>& points) {
        // The first point is visited again by the loop, so it gets a drag frame of its own after
        // the needle has come down on it.
        NeedleDown(points.front());
        for (const Vector3& p : points) toy.DragTo(Screen(p));
        toy.Release();
    }
    // Drags round a circle, 0.9 radians a frame. The chord is 2 x sin(0.45), about 0.87 of the
    // radius: at radius 0.25 each step is about 0.22 long, far past the 0.03 below which the
    // centre loses nothing.
    void Scribble(Vector3 around, float radius, int frames) {
        NeedleDown(around);
        for (int i = 0; i < frames; ++i) {
            const float a = 0.9f * static_cast<float>(i);
            toy.DragTo(Screen(around + Vector3(std::cos(a), std::sin(a), 0.0f) * radius));
        }
        toy.Release();
    }
    const tb::Button& NextButton() { return *Controller()._btn_Next.Get(); }
    const tb::Button& ResetButton() { return *Controller()._btn_Reset.Get(); }
    // Both conditions are needed: a button that can be pressed but is still scaled below 0.99 does
    // not count as shown.
    bool Shown(const tb::Button& b) { return b.IsInteractable() && b.GetTransform().LocalScale().x > 0.99f; }
};

TEST_F(CandyTest, TracingAPiecesLineBreaksItOffAndFreeingTheShapeShowsNext) {
    Load();
    // The search finds the centre as well as the ring, hence the minus one. Counting keeps the
    // test independent of how many pieces the heart is cut into.
    const int outer = static_cast<int>(Candy().GetComponentsInChildren<Piece>().size()) - 1;
    Trace(LineOf(Outer(0)));
    EXPECT_TRUE(Outer(0).isBreak);
    EXPECT_FALSE(Outer(1).isBreak);
    EXPECT_FALSE(Centre().isBreak);
    for (int k = 1; k < outer; ++k) Trace(LineOf(Outer(k)));
    // Completion and the button are checked after a wait, not in the frame of the last break.
    toy.StepSeconds(3.0f);
    EXPECT_TRUE(Controller().isComplete);
    EXPECT_TRUE(Shown(NextButton()));
    EXPECT_FALSE(Shown(ResetButton()));
    EXPECT_FALSE(Centre().isBreak);
    // Once the shape is free, scratching it does nothing.
    const float tolerance = Centre()._rangeLength;
    // Scribble also asserts that the needle shows, so this proves that the needle still works
    // while the freed shape no longer pays for strokes.
    Scribble(Centre().GetTransform().Position(), 0.3f, 60);
    EXPECT_FLOAT_EQ(Centre()._rangeLength, tolerance);
}

TEST_F(CandyTest, AFailIsFinalEvenWhenTheShapeIsFreedAfterIt) {
    Load();
    // Round and round inside the shape until it cracks.
    Scribble(Centre().GetTransform().Position(), 0.25f, 240);
    ASSERT_TRUE(Centre().isBreak);
    toy.StepSeconds(1.0f);
    EXPECT_TRUE(Controller().isFail);
    EXPECT_TRUE(Shown(ResetButton()));
    // Every outer piece broken afterwards: no completion, no Next.
    const int outer = static_cast<int>(Candy().GetComponentsInChildren<Piece>().size()) - 1;
    // The same traces that complete a level in the test above; here they come after the fail and
    // must not overturn it.
    for (int k = 0; k < outer; ++k) Trace(LineOf(Outer(k)));
    toy.StepSeconds(3.0f);
    EXPECT_FALSE(Controller().isComplete);
    EXPECT_FALSE(Shown(NextButton()));
    EXPECT_TRUE(Shown(ResetButton()));
}

TEST_F(CandyTest, TheCrackTwistsExactlyItsAngleWhateverItsFirstFrameTook) {
    Load();
    Piece& centre = Centre();
    // The centre's tolerance all but used: the next stroke off the line cracks it.
    centre._rangeLength = 0.01f;
    NeedleDown(centre.GetTransform().Position());
    const float before = centre.GetTransform().EulerAngles().z;
    // The crack's first frame is a long one: 0.1 s.
    tb::Time::SetTimeScale(6.0f);
    // The time scale is already raised when this drag cracks the piece, so the twist begins with a
    // long frame. An animation that added speed times frame time without a limit would overshoot
    // its angle here.
    toy.DragTo(Screen(centre.GetTransform().Position() + Vector3(0.2f, 0.0f, 0.0f)));
    ASSERT_TRUE(centre.isBreak);
    toy.Step();
    tb::Time::SetTimeScale(1.0f);
    toy.StepSeconds(0.6f);
    const float twist = std::fabs(centre.TwistDone());
    EXPECT_GE(twist, 10.0f - 1e-3f);
    EXPECT_LE(twist, 15.0f + 1e-3f);
    // Euler angles wrap, so the difference is brought back to -180 to 180. Going from 5 to 353
    // gives 348, which becomes a turn of -12 degrees.
    float turned = centre.GetTransform().EulerAngles().z - before;
    if (turned > 180.0f) turned -= 360.0f;
    if (turned < -180.0f) turned += 360.0f;
    EXPECT_NEAR(std::fabs(turned), twist, 1e-2f);
    toy.Release();
}

TEST_F(CandyTest, SlowStrokesAreSilentFastOnesScratchAndBuzz) {
    Load();
    tb::AudioSource& scratch = *TheNeedle()._audioSource.Get();
    const std::vector<Vector3> line = LineOf(Outer(1));
    NeedleDown(line.front());
    // Drops whatever was recorded while the needle came down, so the tap count covers the strokes
    // alone.
    toy.ClearRecords();
    // 0.05 a frame: silent and still.
    for (size_t i = 1; i < 10; ++i) {
        toy.DragTo(Screen(line[i]));
        EXPECT_EQ(scratch.Volume(), 0.0f);
    }
    EXPECT_EQ(toy.HapticTapCount(), 0u);
    // 0.2 a frame across the ring: heard and felt.
    const Vector3 from = line[10];
    // The needle stands at line[9], at most 0.05 from line[10], so this step is at least 0.15 long
    // whichever way the line runs.
    toy.DragTo(Screen(from + Vector3(0.2f, 0.0f, 0.0f)));
    EXPECT_EQ(scratch.Volume(), 1.0f);
    EXPECT_GE(toy.HapticTapCount(), 1u);
    toy.Release();
    EXPECT_EQ(scratch.Volume(), 0.0f);

    // With both switches off: nothing heard, nothing felt.
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    toy.ClearRecords();
    // The strokes out and back are 0.25 long, more than the one that was heard and felt above, so
    // silence here comes from the switches and not from a slow needle.
    NeedleDown(line.front());
    toy.DragTo(Screen(line.front() + Vector3(0.25f, 0.0f, 0.0f)));
    toy.DragTo(Screen(line.front()));
    EXPECT_TRUE(scratch.Mute());
    EXPECT_EQ(toy.HapticTapCount(), 0u);
    toy.Release();
}

TEST_F(CandyTest, ResetReplaysTheLevelAndTheNeedleHoldsNoPieceOfAnOldOne) {
    Load();
    Scribble(Centre().GetTransform().Position(), 0.25f, 240);
    toy.StepSeconds(1.0f);
    ASSERT_TRUE(Shown(ResetButton()));
    // A Ref tests false once its object is destroyed, which is how the old candy's removal is seen
    // below; a plain reference could not tell.
    const tb::Ref<tb::SceneObject> old(&Candy());
    const int levels = Controller().LevelsStarted();
    // The needle is over a piece of the old candy when the button is pressed.
    NeedleDown(Outer(0).GetTransform().Position());
    toy.Release();
    ASSERT_TRUE(toy.Click("CandyCanvas/Reset"));
    // Checked straight after the click, before time is stepped, because the needle must let go of
    // the old pieces before their candy is removed.
    EXPECT_TRUE(TheNeedle()._currentPieceChecking.empty());
    toy.StepSeconds(0.7f);
    EXPECT_FALSE(old) << "the old candy is gone";
    EXPECT_EQ(Controller().LevelsStarted(), levels + 1);
    EXPECT_EQ(Candy().Name(), "Candy_Heart");
    EXPECT_FALSE(Controller().isFail);
    EXPECT_FALSE(Shown(ResetButton()));
    // The list may be empty or already hold pieces of the new candy; what counts is that an entry
    // is alive and its parent is the current level.
    for (const tb::Ref<Piece>& p : TheNeedle()._currentPieceChecking) {
        ASSERT_TRUE(p);
        EXPECT_TRUE(Controller().IsCurrentLevel(&p->GetTransform().Parent()->Owner()));
    }
    // The new level plays: tracing a piece breaks it.
    toy.StepSeconds(1.2f);
    Trace(LineOf(Outer(2)));
    EXPECT_TRUE(Outer(2).isBreak);
}

TEST_F(CandyTest, ThePainterMarksTheToffeeAtTheTipOnlyWhileEnabled) {
    Load();
    toykit::TipPainter& painter = *TheNeedle().p3DHitNearby.Get();
    const tb::Texture2D& canvas = *Candy().GetComponent<BoxCandy>()->scratches->GetTexture();
    // Looks at every second pixel in both directions, about a quarter of the canvas, so the result
    // is a number of samples, not of pixels.
    auto marked = [&canvas] {
        size_t n = 0;
        for (int y = 0; y < canvas.Height(); y += 2) {
            for (int x = 0; x < canvas.Width(); x += 2) n += canvas.GetPixel(x, y).a > 0.0f ? 1 : 0;
        }
        return n;
    };
    const std::vector<Vector3> line = LineOf(Outer(0));
    NeedleDown(line[0]);
    // Held still: the painter is off and nothing is drawn.
    toy.Step(5);
    EXPECT_FALSE(painter.Enabled());
    EXPECT_EQ(marked(), 0u);
    for (size_t i = 1; i < 12; ++i) toy.DragTo(Screen(line[i]));
    EXPECT_TRUE(painter.Enabled());
    const size_t drawn = marked();
    EXPECT_GT(drawn, 10u);
    // Where the tip is, the toffee is scratched.
    const Vector2 uv = painter.LastUv();
    EXPECT_GT(
        canvas.GetPixel(static_cast<int>(uv.x * canvas.Width()), static_cast<int>(uv.y * canvas.Height())).a,
        0.3f);
    toy.Release();
    toy.Step(40);
    EXPECT_FALSE(painter.Enabled());
    // The canvas is unchanged after the release, so an exact match is expected: marks neither grow
    // nor fade in those 40 frames.
    EXPECT_EQ(marked(), drawn);
}

TEST(CandyScene, BadSceneDataIsLoggedAndTheToyStillRuns) {
    // Created before the scene is loaded so that it catches the error logged during the build. The
    // exact count also rules out the same error being repeated.
    tb::ScopedLogCapture log;
    toykit::ToySceneHarness toy;
    toy.Load("GameAdd_Candy", [](tb::Scene&) {
        BuildCandy({.shapes = {}});
        // A collider tagged as a piece that is no piece.
        tb::SceneObject* stray = tb::SceneObject::Create("Stray");
        stray->SetTag(kPieceTag);
        stray->AddComponent<tb::BoxCollider>()->SetSize({1, 1, 1});
    });
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "GameAdd_Candy"), 1u);
    CandyChallengeController& c = *CandyChallengeController::Current();
    EXPECT_FALSE(c._currentCandy);
    // Nothing starts, but the needle still shows and follows over the stray collider.
    c.isPlaying = true;
    toy.PressAt(toy.ScreenPointOf(Vector3(0, 0, kTipZ)));
    toy.StepSeconds(0.6f);
    toy.DragTo(toy.ScreenPointOf(Vector3(0.3f, 0, kTipZ)));
    // The stray collider carries the tag but has no Piece component, so it must not enter the list
    // the needle works through.
    EXPECT_TRUE(c._needleController->_currentPieceChecking.empty());
    toy.Release();
}

TEST_F(CandyTest, TheToursStrokesScratchTheToffee) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    const tb::Texture2D& canvas = *Candy().GetComponent<BoxCandy>()->scratches->GetTexture();
    // With one pixel looked at in nine, more than 200 marked samples stand for roughly 1800
    // scratched pixels, so a few stray dots would not pass.
    size_t n = 0;
    for (int y = 0; y < canvas.Height(); y += 3) {
        for (int x = 0; x < canvas.Width(); x += 3) n += canvas.GetPixel(x, y).a > 0.0f ? 1 : 0;
    }
    EXPECT_GT(n, 200u);
}

}  // namespace
}  // namespace GameAdd_Candy
