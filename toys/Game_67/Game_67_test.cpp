/*
 * Checks the pencil box from its colour arithmetic up to whole rounds of play. The ramp and draw
 * tests call plain functions. The others load the scene and step it frame by frame through
 * countdown, shuffle, drag, solve and change of tin, waiting on the toy's own state with a cap on
 * the frames. Sound records, tin counts and pencil positions serve as evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_67/ColorBox.h"
#include "toys/Game_67/ColorRamp.h"
#include "toys/Game_67/ColorSort.h"
#include "toys/Game_67/Scene.h"
#include "toys/Game_67/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_67 {
namespace {

using tb::Vector3;

// One draw and the ramp expected of it: `count` is the number of shades, `steps` the divisor of
// the fall from one shade to the next.
struct RampCase {
    const char* name;
    DrawnColor drawn;
    int count, steps;
    // The first two shades' top channel, 0-255; none when there is no ramp.
    std::vector<float> top;
};
class RampTest : public ::testing::TestWithParam<RampCase> {};

TEST_P(RampTest, OnlyAStrictlyGreatestChannelStepsDown) {
    const RampCase& c = GetParam();
    const auto shades = Ramp(c.drawn, c.count, c.steps);
    if (c.top.empty()) {
        EXPECT_FALSE(shades);
        return;
    }
    // Fatal, since the lines below dereference the result and index its first two shades.
    ASSERT_TRUE(shades);
    ASSERT_EQ(shades->size(), static_cast<size_t>(c.count));
    EXPECT_NEAR((*shades)[0].r * 255.0f, c.top[0], 1e-3f);
    EXPECT_NEAR((*shades)[1].r * 255.0f, c.top[1], 1e-3f);
    EXPECT_NEAR(shades->back().g * 255.0f, static_cast<float>(c.drawn.g), 1e-3f) << "the others stay";
    EXPECT_NEAR(shades->back().b * 255.0f, static_cast<float>(c.drawn.b), 1e-3f);
}

// A step is two thirds of the greatest channel divided by `steps`. For 210 over 7 that is 140 / 7
// = 20, so the second shade is 190; for 200 over 8 it is 16.67, giving 183.33. Where the greatest
// value is shared, the empty list asks for no ramp at all.
INSTANTIATE_TEST_SUITE_P(
    Ramps, RampTest,
    ::testing::Values(RampCase{"EightPencils", {200, 100, 50}, 8, 8, {200.0f, 200.0f - 200.0f / 3 * 2 / 8}},
                      RampCase{"SevenSwatchesStepBySeven", {210, 90, 30}, 7, 7, {210.0f, 190.0f}},
                      RampCase{"TwoChannelsTie", {120, 120, 40}, 8, 8, {}},
                      RampCase{"AllEqual", {0, 0, 0}, 8, 8, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ColorDraw, ChannelsAreWholeValuesBelow256) {
    // A fixed seed makes the 2000 draws the same in every run.
    tb::Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        const DrawnColor c = DrawColor();
        for (int v : {c.r, c.g, c.b}) {
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 255);
        }
    }
}

class PencilBoxTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_67", BuildScene); }
    ColorSort& Sort() { return *tb::FindObjectOfType<ColorSort>(); }
    // Looked up anew on each call because the tin is replaced after a solve or a reset. A
    // reference kept across that change would point at the old tin.
    ColorBox& Box() { return *Sort().Box(); }
    tb::Transform& Pencils() { return *Box()._ColorPenil.Get(); }
    void WaitForPlay() {
        for (int i = 0; i < 900 && !Sort().isOnPlay; ++i) toy.Step();
        ASSERT_TRUE(Sort().isOnPlay);
    }
    // Call this before the next tin is made: the count is read first and the loop waits for it to
    // move. Play is awaited afterwards, as a new tin still has its countdown and shuffle to go
    // through.
    void WaitForNextTin() {
        const int made = Sort().BoxesMade();
        for (int i = 0; i < 900 && Sort().BoxesMade() == made; ++i) toy.Step();
        WaitForPlay();
    }
    // Every pencil in its place but `name` and the next, which are swapped.
    void AllButOneSwap(int name) {
        // Pencils are found by name, which stays with them while their sibling index changes. For
        // `name` 3 the order becomes 0 1 2 4 3 5 6 7, so `name` must not be the last pencil.
        tb::Transform& p = Pencils();
        for (int i = 0; i < p.ChildCount(); ++i) p.Find(std::to_string(i))->SetSiblingIndex(i);
        p.Find(std::to_string(name))->SetSiblingIndex(name + 1);
        for (int i = 0; i < p.ChildCount(); ++i) {
            // A glide still running would carry the pencil off the slot it is set on here.
            tb::Tweens::Kill(p.GetChild(i));
            p.GetChild(i)->SetPosition(Box().Slots()[static_cast<size_t>(i)]);
        }
        toy.Step();
    }
    // Drags pencil `name` onto slot `slot` and lets go.
    void DragPencil(int name, int slot) {
        tb::Transform* pencil = Pencils().Find(std::to_string(name));
        toy.PressAt(toy.ScreenPointOf(pencil->Owner()));
        const tb::Vector2 to = toy.ScreenPointOf(Box().Slots()[static_cast<size_t>(slot)]);
        // The stop halfway gives the drag a move between the two ends instead of one jump.
        toy.DragTo((toy.LastPointer() + to) * 0.5f);
        toy.DragTo(to);
        toy.Release();
    }
    // Pencil 3 stands on slot 4 after the swap, and dragging it to slot 3 sends pencil 4 back to
    // its own place.
    void Solve() {
        AllButOneSwap(3);
        DragPencil(3, 3);
    }
    size_t TinsInScene() { return tb::FindObjectsOfType<ColorBox>().size(); }
};

TEST_F(PencilBoxTest, TheCountdownShowsThreeTwoOneForAboutASecondEachAndHidesAtAHalf) {
    tb::WorldText* label = Box().NumberText();
    ASSERT_NE(label, nullptr);
    struct Shown {
        std::string text;
        double from;
    };
    // Holds each new text with the time it was first seen. The label counts as visible above a
    // scale of 0.01, and the first frame it is hidden again ends the loop.
    std::vector<Shown> seen;
    double hidden = -1;
    for (int i = 0; i < 600 && hidden < 0; ++i) {
        toy.Step();
        const bool visible = label->GetTransform().LocalScale().x > 0.01f;
        if (visible && (seen.empty() || seen.back().text != label->GetText()))
            seen.push_back({label->GetText(), tb::Time::time()});
        if (!visible && !seen.empty()) hidden = tb::Time::time();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "3");
    EXPECT_EQ(seen[1].text, "2");
    EXPECT_EQ(seen[2].text, "1");
    // With the tolerance, the first gap may be 0.90 to 1.00 s and the later ones 0.95 to 1.05 s.
    EXPECT_NEAR(seen[1].from - seen[0].from, 0.95, 0.05);
    EXPECT_NEAR(seen[2].from - seen[1].from, 1.0, 0.05);
    EXPECT_NEAR(hidden - seen[2].from, 1.0, 0.05);
    EXPECT_FALSE(Sort().isOnPlay) << "the shuffle follows";
}

TEST_F(PencilBoxTest, AfterTheShuffleEveryPencilStandsOnTheSlotOfItsPlace) {
    WaitForPlay();
    EXPECT_GE(Box().ShuffleSteps(), 6);
    EXPECT_LE(Box().ShuffleSteps(), 10);
    tb::Transform& p = Pencils();
    for (int i = 0; i < p.ChildCount(); ++i) {
        EXPECT_LT(Vector3::Distance(p.GetChild(i)->Position(), Box().Slots()[static_cast<size_t>(i)]), 1e-3f)
            << "place " << i;
    }
    // Halfway between two slots is the lower one; a little past it, the upper.
    tb::Transform* pencil = p.GetChild(0);
    const Vector3 a = Box().Slots()[3], b = Box().Slots()[4];
    pencil->SetPosition((a + b) * 0.5f);
    EXPECT_EQ(Box().ConvertPositionToIndexOnBox(pencil), 3);
    pencil->SetPosition((a + b) * 0.5f + Vector3(0.01f, 0, 0));
    EXPECT_EQ(Box().ConvertPositionToIndexOnBox(pencil), 4);
}

TEST_F(PencilBoxTest, DraggingAPencilSlidesTheOthersAndASortedTinIsSolvedOnce) {
    WaitForPlay();
    AllButOneSwap(3);
    toy.ClearRecords();
    DragPencil(3, 3);
    toy.StepSeconds(0.4f);
    EXPECT_EQ(Sort().Solved(), 1);
    EXPECT_FALSE(Sort().isOnPlay);
    std::vector<std::string> clips;
    for (const auto& e : tb::AudioSystem::Current()->Record().Entries()) clips.push_back(e.clip);
    // The whole list is compared, so a wrong order or a second solved sound fails too.
    EXPECT_EQ(clips, (std::vector<std::string>{"pencil.pick", "pencil.drop", "pencil.solved"}));
    EXPECT_GT(Box()._parEffect->ParticleCount(), 0) << "confetti";
}

// Solved tins slide away and go: after three, one tin is left, and a second press held when a
// tin completes makes no second tin.
TEST_F(PencilBoxTest, ThreeSolvesLeaveOneTinAndAPencilHeldAtTheEndMakesNoSecond) {
    for (int round = 0; round < 3; ++round) {
        WaitForPlay();
        Solve();
        WaitForNextTin();
        // Play has begun on the new tin by now, and the old one must be gone from the scene by
        // then.
        EXPECT_EQ(TinsInScene(), 1u) << "round " << round;
    }
    // The count starts at 1 for the first tin, and three solves add three.
    EXPECT_EQ(Sort().BoxesMade(), 4);

    // The drop that solves it, and at once another pencil taken while the first glides home.
    AllButOneSwap(3);
    DragPencil(3, 3);
    // Pencil 6 has no part in the swap, so taking it leaves the sorted order as it is.
    toy.PressAt(toy.ScreenPointOf(Pencils().Find("6")->Owner()));
    ASSERT_NE(Sort().PencilDrag(), nullptr);
    toy.StepSeconds(0.3f);
    EXPECT_EQ(Sort().Solved(), 4);
    EXPECT_EQ(Sort().PencilDrag(), nullptr) << "let go when play stopped";
    toy.Release();
    // Both calls come when the tin is already on its way out, and neither may start another
    // change. The extra second after the wait gives a surplus tin time to show: the count must be
    // 5, not 6.
    Sort().OnCompleteLevel({});
    Sort().OnReset();
    WaitForNextTin();
    toy.StepSeconds(1.0f);
    EXPECT_EQ(Sort().BoxesMade(), 5);
    EXPECT_EQ(TinsInScene(), 1u);
}

// Builds its own harness instead of using the fixture, because the managers have to be left out
// when it is constructed.
TEST(PencilBoxAlone, ResetIsIgnoredUntilPlayAndWorksWithoutTheAdsManager) {
    toykit::ToySceneHarness toy({.managers = false});
    toy.Load("Game_67", BuildScene);
    auto* sort = tb::FindObjectOfType<ColorSort>();
    // During the countdown, then during the shuffle.
    for (float wait : {1.5f, 3.0f}) {
        // The waits add up, so the reset is tried at about 1.5 s and again at about 4.5 s after
        // loading.
        toy.StepSeconds(wait);
        ASSERT_FALSE(sort->isOnPlay);
        sort->OnResetLevel();
        toy.Step();
        EXPECT_EQ(sort->BoxesMade(), 1);
    }
    for (int i = 0; i < 600 && !sort->isOnPlay; ++i) toy.Step();
    ASSERT_TRUE(sort->isOnPlay);
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Reset"));
    EXPECT_FALSE(sort->isOnPlay);
    toy.StepSeconds(2.5f);
    // Exactly 2 also shows that the two early resets were dropped and not saved up for later.
    EXPECT_EQ(sort->BoxesMade(), 2);
    EXPECT_EQ(tb::FindObjectsOfType<ColorBox>().size(), 1u);
}

TEST_F(PencilBoxTest, TheTourSlidesAPencil) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The tour's drags must leave the tin unsolved, as a solve would have stopped play.
    EXPECT_TRUE(Sort().isOnPlay);
    EXPECT_GE(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "pencil.drop"), 1u);
}

}  // namespace
}  // namespace Game_67
