/*
 * Plays the real scene through the harness: a press is aimed at a petal's place on screen, frames
 * are stepped, and the finger is let go. The results are then read from the petals, the label, the
 * audio record and the flower's regrowth count. Petals are named by their index in the flower's
 * list. Most cases turn on the last petal, since its landing brings the others back; a few take
 * nine and leave the tenth, so that the fallen ones stay down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Rng.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "toys/Game_28/FlowerGame.h"
#include "toys/Game_28/GroungMgr.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/Game_28/Scene.h"
#include "toys/Game_28/Tour.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_28 {
namespace {

using tb::Vector2;
using tb::Vector3;

// Who touched the ground, for telling a landing on the heap from one on the grass.
class GroundProbe : public tb::Component {
public:
    // In order of contact, so the front is the first thing touched.
    std::vector<std::string> touched;
    void OnCollisionEnter(const tb::Collision& c) override {
        if (c.gameObject) touched.push_back(c.gameObject->Name());
    }
};

class FlowerTest : public ::testing::Test {
public:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_28", BuildScene); }
    FlowerGame& Flower() { return *tb::FindObjectOfType<FlowerGame>(); }
    PetalScript& Petal(int i) { return *Flower().lstTrans[static_cast<size_t>(i)].Get(); }
    tb::Rigidbody& Body(int i) { return *Petal(i).rigid.Get(); }
    // A petal's origin is its base, close to the flower's middle, so the aim moves 0.9 along it,
    // about the centre of its box (0.62 x 1.45). Worked out afresh on each call, it finds a fallen
    // petal as well.
    Vector2 PointOn(int i) {
        const tb::Transform& t = Petal(i).GetTransform();
        return toy.ScreenPointOf(t.Position() + t.Forward() * 0.9f);
    }
    void Pluck(int i, int heldFrames = 3) {
        toy.PressAt(PointOn(i));
        toy.Step(heldFrames);
        toy.Release();
    }
    // Read from the label itself, so a count that changes without being shown is caught.
    std::string Shown() { return tb::FindObject("FlowerCanvas/Count")->GetComponent<tb::Text>()->GetText(); }
    // The name must be the one PluckSound gives its clip.
    size_t Plucks() {
        return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "flower.pluck");
    }
    // Flags, body settings and pose must all be back. A petal in the right place but no longer
    // kinematic would pass a check of poses alone and drift later.
    bool WholeFlower() {
        for (int i = 0; i < 10; ++i) {
            const PetalScript& p = Petal(i);
            const tb::Transform& t = p.GetTransform();
            if (!p.isDefault || !Body(i).IsKinematic() || Body(i).UseGravity()) return false;
            if ((t.Position() - p.posStart).Magnitude() > 1e-4f) return false;
            if (tb::Quaternion::Angle(t.Rotation(), p.quaternionStart) > 0.01f) return false;
        }
        return Flower().numberPetal == 10;
    }
    // `regrowths` is the total since the scene opened, not the number still to come. The wait is
    // bounded: 4 seconds allow 240 frames, after which the result is false.
    bool StepUntilRegrown(int regrowths, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60.0f) && Flower().Regrowths() < regrowths; ++f)
            toy.Step();
        return Flower().Regrowths() >= regrowths;
    }
};

TEST_F(FlowerTest, TenPlucksShowTenTheLastLandingRegrowsAndASecondRoundGoesOnToTwenty) {
    ASSERT_EQ(Flower().lstTrans.size(), 10u);
    EXPECT_EQ(Shown(), "0");
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 10; ++i) {
            Pluck(i);
            EXPECT_FALSE(Petal(i).isDefault);
            toy.StepSeconds(0.25f);
        }
        // The count and the sound belong to letting go, so they are complete before the regrowth
        // is awaited. The count runs on over the rounds: 10, then 20.
        EXPECT_EQ(Flower().NumberAll(), 10 * round);
        EXPECT_EQ(Shown(), std::to_string(10 * round));
        EXPECT_EQ(Plucks(), 10u * static_cast<size_t>(round));
        ASSERT_TRUE(StepUntilRegrown(round, 4.0f)) << "round " << round;
        EXPECT_TRUE(WholeFlower());
        // Grown back, the petals stay put: nothing of their fall is left in them.
        toy.StepSeconds(1.0f);
        EXPECT_TRUE(WholeFlower());
        EXPECT_EQ(Flower().Regrowths(), round);
    }
}

TEST_F(FlowerTest, AHeldPetalStaysWhereItWasTakenAndFallsWhenLetGo) {
    const Vector3 at = Petal(3).GetTransform().Position();
    toy.PressAt(PointOn(3));
    toy.StepSeconds(1.0f);
    EXPECT_LT((Petal(3).GetTransform().Position() - at).Magnitude(), 1e-3f);
    // Holding is not plucking: the petal counts as on the flower until the finger lifts.
    EXPECT_TRUE(Petal(3).isDefault);
    EXPECT_EQ(Plucks(), 0u);
    toy.Release();
    toy.StepSeconds(0.5f);
    EXPECT_LT(Petal(3).GetTransform().Position().y, at.y - 0.5f);
    EXPECT_EQ(Flower().numberPetal, 9);
    EXPECT_EQ(Plucks(), 1u);
}

TEST_F(FlowerTest, AFallenPetalTakenUpAgainCountsNothingAndIsSilent) {
    Pluck(0);
    toy.StepSeconds(3.0f);
    // A quick tap and a half-second hold, as both must leave the count alone.
    for (const int frames : {1, 30}) {
        toy.PressAt(PointOn(0));
        // Proves the press took the petal; had it missed, the checks below would pass for nothing.
        ASSERT_EQ(Flower().Held(), &Petal(0));
        toy.Step(frames);
        toy.Release();
        toy.StepSeconds(1.0f);
    }
    EXPECT_EQ(Flower().NumberAll(), 1);
    EXPECT_EQ(Flower().numberPetal, 9);
    EXPECT_EQ(Plucks(), 1u);
    EXPECT_EQ(Shown(), "1");
}

TEST_F(FlowerTest, TheLastPetalDroppedOntoTheHeapRegrowsTheFlower) {
    for (int i = 0; i < 9; ++i) {
        Pluck(i);
        toy.Step(2);
    }
    toy.StepSeconds(3.0f);
    // The fallen petals piled up under the last one, so it comes down on them and never touches
    // the grass (the leaves are taken away, so nothing else is in its way).
    for (const char* leaf : {"LeafLeft", "LeafRight"}) tb::FindObject(leaf)->SetActive(false);
    const tb::Transform& last = Petal(9).GetTransform();
    const Vector3 under = last.Position() + last.Forward() * 0.9f;
    for (int i = 0; i < 9; ++i) {
        // Nine turns of 40 degrees fan the heap round a full circle. Subtracting the turned 0.9
        // puts each petal's middle, not its base, over the same spot, at heights from 0.06 to
        // 0.86.
        const tb::Quaternion turn = tb::Quaternion::Euler(0.0f, 40.0f * static_cast<float>(i), 0.0f);
        Body(i).SetRotation(turn);
        Body(i).SetPosition(Vector3(under.x, 0.06f + 0.1f * static_cast<float>(i), under.z) -
                            turn * Vector3(0.0f, 0.0f, 0.9f));
    }
    toy.StepSeconds(2.0f);
    // The heap settles without bringing the petals back, because the tenth is still on the flower.
    ASSERT_EQ(Flower().Regrowths(), 0);
    // Added only now, so it records the last petal's fall and nothing earlier.
    auto* probe = Petal(9).Owner().AddComponent<GroundProbe>();
    // Without the rocking it drops straight down onto the heap.
    Petal(9).flutter = 0.0f;
    Pluck(9);
    ASSERT_TRUE(StepUntilRegrown(1, 4.0f));
    ASSERT_FALSE(probe->touched.empty());
    // A match at position 0 means the name starts with "Petal_".
    EXPECT_EQ(probe->touched.front().rfind("Petal_", 0), 0u) << "it came down on " << probe->touched.front();
    for (const std::string& name : probe->touched) EXPECT_NE(name, "Ground");
    EXPECT_TRUE(WholeFlower());
}

TEST_F(FlowerTest, APetalAlreadyDownTouchingAgainIsNoLandingTheLastOneIs) {
    for (int i = 0; i < 9; ++i) {
        Pluck(i);
        toy.Step(2);
    }
    toy.StepSeconds(3.0f);
    Pluck(9);
    // One lying in the grass hops and comes down again while the last is still in the air.
    Body(0).SetVelocity({0.0f, 1.5f, 0.0f});
    // Long enough for the small hop to end, yet the last petal, starting about three units up, is
    // still falling; the height check below confirms it.
    toy.StepSeconds(0.6f);
    EXPECT_EQ(Flower().Regrowths(), 0);
    EXPECT_GT(Petal(9).GetTransform().Position().y, 0.8f) << "the last petal should still be falling";
    ASSERT_TRUE(StepUntilRegrown(1, 4.0f));
    EXPECT_TRUE(WholeFlower());
}

TEST_F(FlowerTest, APetalHeldWhileTheLastLandsLeavesAWholeFlower) {
    for (int i = 0; i < 9; ++i) {
        Pluck(i);
        toy.Step(2);
    }
    toy.StepSeconds(3.0f);
    Pluck(9);
    toy.StepSeconds(0.2f);
    toy.PressAt(PointOn(4));  // lying in the grass
    ASSERT_EQ(Flower().Held(), &Petal(4));
    ASSERT_TRUE(StepUntilRegrown(1, 4.0f));
    toy.StepSeconds(0.5f);
    EXPECT_TRUE(WholeFlower()) << "the regrown petal stays on the flower while the finger is down";
    toy.Release();
    toy.StepSeconds(0.5f);
    EXPECT_TRUE(WholeFlower());
    // Letting go of a petal that grew back under the finger must not pluck it: ten, not eleven.
    EXPECT_EQ(Flower().NumberAll(), 10);
    EXPECT_EQ(Plucks(), 10u);
}

TEST_F(FlowerTest, ThePluckFollowsTheSoundSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    Pluck(2);
    toy.StepSeconds(0.3f);
    EXPECT_EQ(Plucks(), 0u);
    // The switch silences the pluck but does not stop it counting.
    EXPECT_EQ(Flower().NumberAll(), 1);
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

// Seeded plucking, fast and slow, in any order: every petal settles and the flower always grows
// back within a few seconds of the last pluck.
class FlowerSeedTest : public FlowerTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(FlowerSeedTest, EveryRoundSettlesAndRegrows) {
    tb::Rng rng(GetParam());
    for (int round = 1; round <= 2; ++round) {
        std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // A Fisher-Yates shuffle. The range leaves out its upper end, so i + 1 lets an entry stay
        // where it is.
        for (int i = 9; i > 0; --i)
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(rng.Range(0, i + 1))]);
        for (const int i : order) {
            // Held for 1 to 20 frames, then 1 to 49 frames until the next, so several petals can
            // be falling together.
            Pluck(i, 1 + rng.Range(0, 20));
            toy.Step(rng.Range(1, 50));
        }
        ASSERT_TRUE(StepUntilRegrown(round, 5.0f))
            << "round " << round << ", " << Flower().numberPetal << " left";
        EXPECT_TRUE(WholeFlower());
    }
    EXPECT_EQ(Flower().NumberAll(), 20);
}

// The seed is in the test's name, so a failure tells which one to run again.
INSTANTIATE_TEST_SUITE_P(Seeds, FlowerSeedTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const auto& p) { return "Seed" + std::to_string(p.param); });

// On the grass or caught on a leaf, never out of sight.
TEST_F(FlowerTest, PluckedPetalsComeToRestNearTheFlower) {
    // The tenth petal stays on, or the regrowth would lift the others before they are measured.
    for (int i = 0; i < 9; ++i) {
        Pluck(i);
        toy.Step(10);
    }
    toy.StepSeconds(4.0f);
    for (int i = 0; i < 9; ++i) {
        const Vector3 p = Petal(i).GetTransform().Position();
        EXPECT_TRUE(Body(i).IsSleeping()) << i;
        // Leaves room for a petal resting on a leaf, but not for one hanging near the head at
        // 3.05.
        EXPECT_LT(p.y, 2.0f) << i;
        EXPECT_LT(Vector2(p.x, p.z - 0.4f).Magnitude(), 3.0f) << i;
    }
}

TEST(FlowerSceneData, AFlowerWithoutPetalsOrAGroundWithoutAFlowerLogsAndRuns) {
    toykit::ToySceneHarness toy;
    // Opened before the scene loads, to catch what the components log as they start.
    tb::ScopedLogCapture log;
    toy.Load("Game_28", [](tb::Scene&) {
        toykit::Obj("Flower").Add<FlowerGame>();
        toykit::Obj("Ground").Box({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).Add<GroungMgr>();
        toykit::Obj("Stone").AtWorld({0.0f, 2.0f, 0.0f}).Box().Body();
    });
    toy.Tap({270.0f, 480.0f});
    // Time for the stone to come down. It is no petal, so the ground goes on to look for its
    // flower and finds none.
    toy.StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains("the flower has no petals"));
    EXPECT_TRUE(log.Contains("the ground has no flower"));
    EXPECT_EQ(tb::FindObjectOfType<FlowerGame>()->NumberAll(), 0);
}

TEST_F(FlowerTest, TheTourBlockPlucksPetals) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    // Tied to the tour's script: a change in how many petals it plucks must be made here too.
    EXPECT_EQ(Flower().NumberAll(), 5);
}

}  // namespace
}  // namespace Game_28
