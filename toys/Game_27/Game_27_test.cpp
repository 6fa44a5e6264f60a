#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_27/NumberPuzzle.h"
#include "toys/Game_27/NumberPuzzle2.h"
#include "toys/Game_27/Scene.h"
#include "toys/Game_27/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_27 {
namespace {

using tb::Vector3;

class PuzzleTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_27", BuildScene); }
    NumberPuzzle& Puzzle() { return *tb::FindObjectOfType<NumberPuzzle>(); }
    tb::SceneObject& Tile(int k) { return *tb::FindObject("Puzzle/Tiles/Tile_" + std::to_string(k)); }
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (int k = 0; k < 15; ++k)
            labels.push_back(Tile(k).GetComponentInChildren<tb::WorldText>()->GetText());
        return labels;
    }
    tb::Rigidbody& Body(int k) { return *Tile(k).GetComponent<tb::Rigidbody>(); }
};

TEST_F(PuzzleTest, EveryVisitDealsEachLabelOnceInAFreshOrder) {
    std::vector<std::vector<std::string>> deals;
    for (uint32_t seed : {3u, 4u, 5u}) {
        tb::Random::InitState(seed);
        toy.Load("Game_27", BuildScene);
        std::vector<std::string> labels = Labels();
        deals.push_back(labels);
        std::vector<int> numbers;
        for (const std::string& l : labels) numbers.push_back(std::stoi(l));
        std::sort(numbers.begin(), numbers.end());
        for (int n = 1; n <= 15; ++n) EXPECT_EQ(numbers[static_cast<size_t>(n - 1)], n) << "seed " << seed;
    }
    EXPECT_TRUE(deals[0] != deals[1] || deals[1] != deals[2]);
}

TEST(PuzzleDrag, ATileMovesOnlyAlongTheLargerPartOfTheDrag) {
    struct Case {
        Vector3 m, velocity;
    };
    for (const Case& c : std::vector<Case>{{{2.0f, 0.0f, 1.0f}, {3.0f, 0.0f, 0.0f}},
                                           {{-1.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 4.5f}},
                                           {{0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, -3.0f}},
                                           {{1.0f, 0.0f, -1.0f}, {1.5f, 0.0f, 0.0f}}}) {
        EXPECT_EQ(NumberPuzzle::DragVelocity(c.m, 1.5f), c.velocity);
    }
}

TEST_F(PuzzleTest, ADraggedTileSlidesIntoTheGapAndCoastsToRestAfterRelease) {
    // Tile 14 sits left of the gap; a drag to the right, a little upward, slides it right only.
    const Vector3 start = Tile(14).GetTransform().Position();
    const tb::Vector2 from = toy.ScreenPointOf(Tile(14));
    toy.PressAt(from);
    for (int i = 1; i <= 12; ++i) toy.DragTo(from + tb::Vector2(14.0f * i, 3.0f * i));
    const Vector3 moving = Body(14).Velocity();
    EXPECT_GT(moving.x, 1.0f);
    EXPECT_EQ(moving.z, 0.0f);
    toy.Release();
    toy.Step();
    EXPECT_GT(Body(14).Velocity().x, 0.5f);
    toy.StepSeconds(8.0f);
    const Vector3 end = Tile(14).GetTransform().Position();
    EXPECT_GT(end.x, start.x + 1.0f);
    EXPECT_NEAR(end.z, start.z, 0.05f);
    EXPECT_LT(Body(14).Velocity().Magnitude(), 0.05f);
}

TEST_F(PuzzleTest, OnlyAKnockFasterThanFiveClicks) {
    for (const auto& [speed, clicks] : std::vector<std::pair<float, size_t>>{{4.9f, 0}, {5.1f, 1}}) {
        toy.Load("Game_27", BuildScene);
        // Tile 14 set just short of the right rail, then sent into it.
        tb::Transform& t = Tile(14).GetTransform();
        const Vector3 at = t.Position();
        const float rail = Tile(11).GetTransform().Position().x + 0.5f * kTile + 0.3f;
        t.SetPosition({rail - 0.5f * kTile - 0.05f, at.y, at.z});
        toy.Step();
        toy.ClearRecords();
        Body(14).SetVelocity({speed, 0.0f, 0.0f});
        toy.StepSeconds(0.3f);
        EXPECT_EQ(toy.OneShotCount(), clicks) << speed;
    }
}

TEST_F(PuzzleTest, TheTourBlocksPlay) {
    EXPECT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour))) << toy.StopReason();
    toy.Load(kFlatScene, BuildFlatScene);
    EXPECT_TRUE(toy.Play(toykit::WithoutScreenshots(kFlatTour))) << toy.StopReason();
}

TEST(FlatPuzzle, TilesAreLabelledInOrderAndADraggedOneClosesOnTheFinger) {
    toykit::ToySceneHarness toy;
    toy.Load(kFlatScene, BuildFlatScene);
    const NumberPuzzle2& puzzle = *tb::FindObjectOfType<NumberPuzzle2>();
    for (size_t i = 0; i < puzzle.numberPuzzles.size(); ++i) {
        EXPECT_EQ(puzzle.numberPuzzles[i]->Owner().GetComponentInChildren<tb::WorldText>()->GetText(),
                  std::to_string(i + 1));
    }
    // Tile 14 sits left of the gap: held and pulled toward the gap, it follows and settles under
    // the finger; a press on the tray between tiles drags nothing.
    tb::Transform& tile = *puzzle.numberPuzzles[14];
    const Vector3 start = tile.Position();
    const Vector3 goal = start + Vector3(2.0f, 0.0f, 0.0f);
    toy.PressAt(toy.ScreenPointOf(start));
    toy.DragTo(toy.ScreenPointOf(goal));
    toy.StepSeconds(0.8f);
    EXPECT_LT((tile.Position() - goal).Magnitude(), 0.05f);
    toy.Release();
    toy.PressAt(toy.ScreenPointOf(start + Vector3(-0.97f, 0.97f, 0.0f)));
    EXPECT_FALSE(tb::FindObjectOfType<NumberPuzzle2>()->_rigid2D_Control);
}

}  // namespace
}  // namespace Game_27
