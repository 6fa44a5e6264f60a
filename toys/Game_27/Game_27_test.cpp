/*
 * Plays the slide puzzle in a loaded scene, with presses and drags at screen points worked out
 * from where the tiles stand. The fixture finds tiles by name and checks that they stay in the
 * frame; the tests cover the deal, drags and coasting, the knock sound, seeded play, the flat
 * board and the demo tour. A test that needs a fresh board calls Load again, so positions and
 * bodies have to be read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/WorldText.h"
#include "toys/Game_27/BlockPuzzle.h"
#include "toys/Game_27/NumberPuzzle.h"
#include "toys/Game_27/NumberPuzzle2.h"
#include "toys/Game_27/PuzzleLayout.h"
#include "toys/Game_27/Scene.h"
#include "toys/Game_27/ScriptedPlayer.h"
#include "toys/Game_27/Tour.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_27 {
namespace {

using namespace Layout;
using tb::Vector2;
using tb::Vector3;

class SlidePuzzleTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(PuzzleOptions options = {}) {
        toy.Load("Game_27", [options](tb::Scene&) { BuildPuzzle(options); });
    }
    tb::SceneObject& Tile(int k) { return *tb::FindObject("Tile_" + std::to_string(k)); }
    tb::Rigidbody& Body(int k) { return *Tile(k).GetComponent<tb::Rigidbody>(); }
    Vector3 At(int k) { return Tile(k).GetTransform().Position(); }
    std::string LabelOf(tb::SceneObject& tile) {
        return tile.GetComponentInChildren<tb::WorldText>()->GetText();
    }
    NumberPuzzle& Puzzle() { return *tb::FindObject("Wooden")->GetComponent<NumberPuzzle>(); }

    // Every tile lies flat inside the frame's opening.
    void ExpectAllInside() {
        for (int k = 1; k <= 15; ++k) {
            const Vector3 p = At(k);
            // The furthest a tile's centre can be from the middle with its side against the frame,
            // plus 0.05 for the give of the contacts.
            const float limit = kHalfInside - 0.5f * kTileSize + 0.05f;
            EXPECT_LE(std::abs(p.x), limit) << "tile " << k;
            EXPECT_LE(std::abs(p.z), limit) << "tile " << k;
            EXPECT_NEAR(p.y, 0.5f * kTileHeight, 0.1f) << "tile " << k;
        }
    }
};

TEST_F(SlidePuzzleTest, EachLoadDealsEveryNumberOnceInAFreshOrder) {
    std::set<std::vector<std::string>> deals;
    for (uint32_t seed : {1u, 7u, 42u, 2027u}) {
        // Seeded before the load, because the puzzle deals its labels as the scene starts.
        tb::Random::InitState(seed);
        Load();
        std::vector<std::string> labels;
        for (int k = 1; k <= 15; ++k) labels.push_back(LabelOf(Tile(k)));
        std::vector<std::string> sorted = labels;
        // Both lists are sorted as text, where "10" comes before "2", so they compare equal when
        // each number was dealt once.
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> expected;
        for (int n = 1; n <= 15; ++n) expected.push_back(std::to_string(n));
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << "seed " << seed;
        EXPECT_TRUE(Puzzle().lstNumber.empty());
        deals.insert(labels);
    }
    // The set drops repeated deals, so four entries mean that each seed gave its own order.
    EXPECT_EQ(deals.size(), 4u);
}

TEST_F(SlidePuzzleTest, BrokenSceneDataLogsAndStillPlays) {
    // Listening starts before the load, since the deal logs its error during the scene's start.
    tb::ScopedLogCapture log;
    Load({.woodenTiles = 17});
    EXPECT_TRUE(log.Contains("17 tiles for 15 labels"));
    // Children take labels in order and the fifteen run out at tile 15, so the last two keep their
    // empty text.
    EXPECT_EQ(LabelOf(Tile(16)), "");
    EXPECT_EQ(LabelOf(Tile(17)), "");
    // A collider on the tiles' layer with no body of its own takes no drag.
    toykit::Obj stray("Stray");
    // A wide slab above the lid, on the layer the press looks at, for the ray to meet before tile
    // 1. It has no body, so the press must take hold of nothing.
    stray.At({0.0f, kLid + 10.0f, 0.0f}).Layer(kTileLayer).Box({}, {200.0f, 1.0f, 200.0f});
    toy.Step();
    toy.PressAt(toy.ScreenPointOf(At(1)));
    toy.DragTo(toy.ScreenPointOf(At(1)) + Vector2(60.0f, 0.0f));
    EXPECT_FALSE(Puzzle().rigidActivities);
    toy.Release();
}

// Each drag is slanted, so the smaller component has to be dropped: (60, 25) may move tile 15
// along x only, and (20, -60) may move tile 12 along z only.
TEST_F(SlidePuzzleTest, ADragSlidesTheTileAlongItsLargerComponentOnly) {
    struct Case {
        int tile;
        Vector2 drag;  // pixels, over four frames
        Vector3 axis;  // the way the tile must go
    };
    // Tile 15 has the gap to its right, tile 12 the gap below it.
    const Case cases[] = {
        {15, {60.0f, 25.0f}, {1, 0, 0}},
        {15, {50.0f, -45.0f}, {1, 0, 0}},
        {12, {20.0f, -60.0f}, {0, 0, -1}},
        {12, {-35.0f, -50.0f}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        Load();
        const Vector3 before = At(c.tile);
        const Vector2 from = toy.ScreenPointOf(before);
        toy.PressAt(from);
        // The points are measured from the press, not from the last one: the first case goes
        // through (15, 6.25), (30, 12.5) and so on to (60, 25).
        for (int i = 1; i <= 4; ++i) toy.DragTo(from + c.drag * (static_cast<float>(i) / 4.0f));
        toy.Step(3);
        Vector3 moved = At(c.tile) - before;
        moved.y = 0.0f;  // the tiles settle onto the base as they start
        EXPECT_GT(Vector3::Dot(moved, c.axis), 0.05f) << c.tile;
        // What is left of the movement once the part along the axis is taken out, that is, any
        // sideways slip.
        const Vector3 across = moved - c.axis * Vector3::Dot(moved, c.axis);
        EXPECT_LT(across.Magnitude(), 0.01f) << c.tile;
        toy.Release();
    }
}

TEST_F(SlidePuzzleTest, ALetGoTileCoastsThenStopsInsideTheFrame) {
    Load();
    const Vector2 from = toy.ScreenPointOf(At(15));
    toy.PressAt(from);
    toy.DragTo(from + Vector2(12.0f, 0.0f));
    toy.DragTo(from + Vector2(24.0f, 0.0f));
    // Let go straight after a move: a frame held with the finger still would set the velocity to
    // zero, and there would be no coasting to measure.
    toy.Release();
    const float released = Body(15).Velocity().x;
    ASSERT_GT(released, 0.5f);
    toy.Step(5);
    // Five steps on, more than 30 percent of the speed is left, so letting go doesn't stop the
    // tile dead; the long wait below shows that it does come to rest.
    EXPECT_GT(Body(15).Velocity().x, 0.3f * released);
    toy.StepSeconds(6.0f);
    EXPECT_LT(Body(15).Velocity().Magnitude(), 0.01f);
    ExpectAllInside();
}

TEST_F(SlidePuzzleTest, OnlyAKnockAboveFiveClicksOnceAndWithSoundOn) {
    // The limit itself is quiet: 5.0 must not count as a knock while 5.1 must.
    for (float speed : {4.9f, 5.0f, 5.1f}) EXPECT_EQ(BlockPuzzle::IsKnock(speed), speed > 5.0f) << speed;
    struct Case {
        float speed;
        bool sound;
        size_t clicks;
    };
    const Case cases[] = {{3.0f, true, 0}, {15.0f, true, 1}, {15.0f, false, 0}};
    for (const Case& c : cases) {
        Load();
        toy.Settings()->SetIsSoundOn(c.sound);
        // Empties the record after the load, so the count holds just the sounds that follow the
        // throw.
        toy.ClearRecords();
        // Tile 15 into the gap and on against the frame's right wall.
        Body(15).SetVelocity({c.speed, 0.0f, 0.0f});
        toy.StepSeconds(2.0f);
        EXPECT_EQ(toy.OneShotCount(), c.clicks) << c.speed << " sound " << c.sound;
    }
}

TEST_F(SlidePuzzleTest, SeededPlayNeverLetsATileOutAndEverythingSettles) {
    for (uint32_t seed : {3u, 11u, 29u}) {
        Load();
        // Kept per tile at index k - 1, to tell at the end how far each one has travelled.
        std::vector<Vector3> start;
        for (int k = 1; k <= 15; ++k) start.push_back(At(k));
        toykit::ToyPlayer player(toy, seed);
        // Only the wooden board, with the tray button left alone.
        for (int i = 0; i < 40; ++i) {
            // A scripted move can leave another board showing, so the wooden one is brought back
            // before the next move and once more after the last.
            if (!toykit::ToyPlayer::Shown("Game_27/Wooden")) {
                ASSERT_TRUE(toy.Click("ToyCanvas/Tray/ButtonBoard"));
            }
            ScriptedMove(player);
        }
        if (!toykit::ToyPlayer::Shown("Game_27/Wooden")) {
            ASSERT_TRUE(toy.Click("ToyCanvas/Tray/ButtonBoard"));
        }
        toy.StepSeconds(8.0f);
        int moved = 0;
        for (int k = 1; k <= 15; ++k) {
            EXPECT_LT(Body(k).Velocity().Magnitude(), 0.01f) << "seed " << seed;
            // The comparison adds 1 for a tile more than 2 units from its start; at least two such
            // tiles show that the play really moved something.
            moved += (At(k) - start[static_cast<size_t>(k - 1)]).Magnitude() > 2.0f;
        }
        EXPECT_GE(moved, 2) << "seed " << seed;
        ExpectAllInside();
    }
}

// Tile 1 starts in the corner opposite the gap, so the way there is blocked by others. The test
// asks just that it gets closer with time, not that it arrives.
TEST_F(SlidePuzzleTest, AFlatTileClosesOnTheFingerAndStaysOnTheBoard) {
    Load({.flat = true});
    tb::SceneObject* first = tb::FindObject("FlatTile_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LabelOf(*first), "1");
    EXPECT_EQ(LabelOf(*tb::FindObject("FlatTile_15")), "15");
    auto* body = first->GetComponent<tb::Rigidbody2D>();
    // Into the gap at the bottom right, and held there.
    const Vector3 gap(kFlatX + 1.5f * kFlatPitch, -1.5f * kFlatPitch, 0.0f);
    toy.PressAt(toy.ScreenPointOf(first->GetTransform().Position()));
    toy.DragTo(toy.ScreenPointOf(gap));
    toy.StepSeconds(0.2f);
    // The distance left after 0.2 seconds, for the later one to beat.
    const float early = (body->Position() - Vector2(gap.x, gap.y)).Magnitude();
    toy.StepSeconds(1.5f);
    // The row between was pushed aside or slid round: the tile gets close or is held by them.
    EXPECT_LT((body->Position() - Vector2(gap.x, gap.y)).Magnitude(), early);
    // Then far off the board: nothing is pushed through the rim.
    toy.DragTo(toy.ScreenPointOf(Vector3(kFlatX + 40.0f, -40.0f, 0.0f)));
    // The pull grows with the distance to the finger, so 40 units off the board presses the tiles
    // against the rim far harder than play on the board does.
    toy.StepSeconds(1.5f);
    toy.Release();
    toy.StepSeconds(1.0f);
    for (int k = 1; k <= 15; ++k) {
        const Vector3 p = tb::FindObject("FlatTile_" + std::to_string(k))->GetTransform().Position();
        EXPECT_LE(std::abs(p.x - kFlatX), kFlatHalfInside) << k;
        EXPECT_LE(std::abs(p.y), kFlatHalfInside) << k;
    }
}

TEST_F(SlidePuzzleTest, TheTourSlidesTilesOnBothBoards) {
    Load();
    const Vector3 before = At(15);
    // Ties tile 15 to the screen point (313, 446) within 8 pixels, so a change of camera or layout
    // shows up here before the tour is played.
    EXPECT_LT((toy.ScreenPointOf(before) - Vector2(313.0f, 446.0f)).Magnitude(), 8.0f);
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_GT((At(15) - before).Magnitude(), 5.0f);
    EXPECT_GE(toy.OneShotCount(), 1u);
    EXPECT_TRUE(toykit::ToyPlayer::Shown("Game_27/Wooden"));
}

}  // namespace
}  // namespace Game_27
