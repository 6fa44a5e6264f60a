/*
 * Runs the real Dice scene in the harness and drives it with clicks, shakes and time steps. Most
 * tests go through the buttons and then watch FadeDetector's class-wide state, the score text or
 * the dice. That state outlives a scene, so each test relies on Load, and on the detector's Start,
 * for a fresh beginning. LayDown sets up known faces where a total must be exact; the other rolls
 * are real physics and are checked by range.
 */
#include "toys/Dice/Dice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "toys/Dice/FadeDetector.h"
#include "toys/Dice/Scene.h"
#include "toys/Dice/Tour.h"
#include "toys/kit/mesh/DiceMesh.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Dice {
namespace {

using tb::Vector3;

class DiceTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { Load(); }
    void Load() { toy.Load("Dice", BuildScene); }
    FadeDetector& Detector() { return *tb::FindObjectOfType<FadeDetector>(); }
    std::string Score() { return Detector().ScoreText->GetText(); }
    // The pointers are taken afresh at each call, because a count choice destroys dice and Load
    // replaces them all. Don't keep them across either.
    std::vector<Dice*> InPlay() {
        std::vector<Dice*> dice;
        for (const tb::Ref<Dice>& d : Detector().dice) dice.push_back(d.Get());
        return dice;
    }
    // Every die laid still on the felt showing `faces` up, as a roll that has just ended.
    void LayDown(const std::vector<int>& faces) {
        std::vector<Dice*> dice = InPlay();
        ASSERT_EQ(dice.size(), faces.size());
        for (size_t k = 0; k < dice.size(); ++k) {
            Vector3 normal;
            // Finds the outward direction of the wanted face; the rotation below then turns that
            // direction up.
            for (const toykit::DieFace& f : toykit::kDieFaces) {
                if (f.value == faces[k]) normal = f.normal;
            }
            tb::Rigidbody& body = *dice[k]->body;
            body.SetVelocity(Vector3::zero());
            body.SetAngularVelocity(Vector3::zero());
            // The dice sit 1.2 apart, at x = -1.2, 0 and 1.2, and half a die above y = 0 so that
            // their lower faces touch the felt.
            dice[k]->GetTransform().SetPositionAndRotation(
                {-1.2f + 1.2f * static_cast<float>(k), 0.5f * kDieSize, 0.4f},
                tb::Quaternion::FromToRotation(normal, Vector3::up()));
        }
        // Gives the bodies time to fall asleep, since a read needs a speed of practically zero.
        // Unless a roll is already under way, nothing is read during this wait.
        toy.StepSeconds(1.2f);
    }
    // Steps until the roll is read, at most `seconds`; the time it took, or a negative value.
    float UntilRead(float seconds) {
        // Counts a sixtieth of a second per step and looks before stepping, so it returns 0 at
        // once when no roll is under way.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (!FadeDetector::isRolling) return t;
            toy.Step();
        }
        return -1.0f;
    }
};

TEST_F(DiceTest, DiceAtRestAreReadAsTheSumOfTheirUpperFaces) {
    for (const auto& [count, faces, total] :
         std::vector<std::tuple<const char*, std::vector<int>, std::string>>{{"Three", {2, 5, 6}, "13"},
                                                                             {"One", {4}, "4"}}) {
        // A count choice only takes dice away, so each case needs a new scene with all three.
        Load();
        ASSERT_TRUE(toy.Click(std::string("ToyCanvas/Count/") + count));
        LayDown(faces);
        // No throw happened, so the flag is set by hand; the next trigger callback can then read
        // the dice where they lie.
        FadeDetector::isRolling = true;
        toy.Step(2);
        EXPECT_FALSE(FadeDetector::isRolling);
        EXPECT_EQ(Score(), total);
        // The faces read are switched off until the next roll switches them on again.
        EXPECT_EQ(FadeDetector::colOther.size(), faces.size());
        for (const tb::Ref<tb::Collider>& c : FadeDetector::colOther) EXPECT_FALSE(c->Enabled());
        // One die's roll is enough to switch on the faces of all, because ClearRead works on the
        // shared list.
        InPlay()[0]->RollDice();
        for (const tb::Ref<tb::Collider>& c : FadeDetector::colOther) EXPECT_TRUE(c->Enabled());
    }
}

TEST_F(DiceTest, TheButtonWaitsForTheReadAndAShakeWaitsForTheCount) {
    // Before a choice a shake rolls nothing; the button rolls all three.
    ASSERT_TRUE(toy.Shake(0.3f));
    EXPECT_FALSE(FadeDetector::isRolling);
    // The forces start at 0 and a throw redraws them, so a sum of 0 shows that no die was thrown.
    for (Dice* d : InPlay()) EXPECT_EQ(d->forceX + d->forceY + d->forceZ, 0.0f);
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
    EXPECT_TRUE(FadeDetector::isRolling);
    EXPECT_EQ(Score(), "0");
    // Serves as the mark of this throw: RollDice draws a new forceX, so an unchanged value means
    // the die was not rolled again. A wall contact redraws it as well, so the comparison below has
    // to come soon after the throw.
    const float first = InPlay()[0]->forceX;
    EXPECT_GT(InPlay()[0]->body->Velocity().Magnitude(), 1.0f);
    // A second press while the roll is unread throws nothing more; after a choice, a shake does.
    toy.Step(3);
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
    EXPECT_EQ(InPlay()[0]->forceX, first);
    ASSERT_TRUE(toy.Click("ToyCanvas/Count/Three"));
    EXPECT_FALSE(toykit::ToyPlayer::Shown("ToyCanvas/Count"));
    ASSERT_TRUE(toy.Shake(0.1f));
    EXPECT_NE(InPlay()[0]->forceX, first);
    EXPECT_TRUE(FadeDetector::isRolling);
}

TEST_F(DiceTest, OneDieLeftRollsAndReadsEveryTime) {
    // Seeded after the scene has loaded, so the rolls below start from a known state of the
    // generator.
    tb::Random::InitState(7);
    ASSERT_TRUE(toy.Click("ToyCanvas/Count/One"));
    toy.Step();
    EXPECT_EQ(InPlay().size(), 1u);
    EXPECT_EQ(tb::FindObjectsOfType<Dice>().size(), 1u);
    // Indexed by face value, so slot 0 stays unused.
    std::vector<int> seen(7, 0);
    for (int roll = 0; roll < 20; ++roll) {
        ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
        // The button does nothing while a roll is unread, so every round must wait for its read
        // before the next press.
        ASSERT_GE(UntilRead(8.0f), 0.0f) << "roll " << roll;
        const int value = std::stoi(Score());
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        ++seen[static_cast<size_t>(value)];
    }
    int faces = 0;
    for (int v = 1; v <= 6; ++v) faces += seen[static_cast<size_t>(v)] > 0;
    // Guards against a read that keeps returning the same few faces. With a fair die, twenty rolls
    // show three faces or fewer only about twice in 100,000 runs.
    EXPECT_GE(faces, 4);
}

TEST_F(DiceTest, AVisitLeftMidRollStartsTheNextOneAfresh) {
    ASSERT_TRUE(toy.Click("ToyCanvas/Count/Two"));
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
    toy.StepSeconds(0.2f);
    // The reload proves nothing unless a roll is still unread at this point.
    ASSERT_TRUE(FadeDetector::isRolling);
    Load();
    EXPECT_FALSE(FadeDetector::isRolling);
    EXPECT_FALSE(FadeDetector::isSelectingNumber);
    EXPECT_TRUE(FadeDetector::colOther.empty());
    // The earlier choice of a count must not carry over, so a shake has to be ignored again.
    ASSERT_TRUE(toy.Shake(0.2f));
    EXPECT_FALSE(FadeDetector::isRolling);
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
    EXPECT_TRUE(FadeDetector::isRolling);
    EXPECT_GE(UntilRead(8.0f), 0.0f);
}

TEST_F(DiceTest, RealRollsOfThreeDiceSettleAndReadOnEverySeed) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Load();
        // Set again for each seed, after Load, so one seed's rolls don't depend on the ones
        // before.
        tb::Random::InitState(seed);
        ASSERT_TRUE(toy.Click("ToyCanvas/Count/Three"));
        ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
        const float took = UntilRead(6.5f);
        EXPECT_GE(took, 0.0f) << "seed " << seed;
        const int total = std::stoi(Score());
        // Three dice give 3 to 18; a total below 3 would mean that at least one die was not
        // counted.
        EXPECT_GE(total, 3) << "seed " << seed;
        EXPECT_LE(total, 18) << "seed " << seed;
        // Every die stayed in the tray.
        for (Dice* d : InPlay()) {
            const Vector3 at = d->GetTransform().Position();
            EXPECT_LT(std::fabs(at.x), 2.2f) << "seed " << seed;
            EXPECT_GT(at.y, 0.0f) << "seed " << seed;
        }
    }
}

TEST_F(DiceTest, TheClicksFollowTheSoundSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    // Drops whatever was recorded up to here, so the count below covers only the muted roll.
    toy.ClearRecords();
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
    toy.StepSeconds(1.5f);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    toy.Settings()->SetIsSoundOn(true);
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));  // unread: nothing is thrown, but the dice still land
    // Waits out the first roll; otherwise the next press would be ignored and throw nothing.
    UntilRead(6.0f);
    ASSERT_TRUE(toy.Click("ToyCanvas/Roll"));
    toy.StepSeconds(1.5f);
    EXPECT_GT(toy.OneShotCount(), 3u);
}

TEST_F(DiceTest, TheTourBlockPlays) {
    // The tour's screenshot line is taken out, leaving its input steps to be played.
    EXPECT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour))) << toy.StopReason();
}

}  // namespace
}  // namespace Dice
