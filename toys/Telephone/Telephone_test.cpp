/*
 * Drives the phone through simulated touches and stepped time, then checks the display text, the
 * handset's position and the count of sounds played. Each test gets a freshly loaded phone from
 * the fixture, under a fixed clock. Type and Lift wait for the motion they start, while the tests
 * about interrupted motion send touches and steps themselves. The typed line is read through
 * ScreenTele's shared Instance, the same one the keys write to.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/WallClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchPhase.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"
#include "toys/Telephone/HandleTele.h"
#include "toys/Telephone/KeyTele.h"
#include "toys/Telephone/Scene.h"
#include "toys/Telephone/ScreenTele.h"
#include "toys/Telephone/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Telephone {
namespace {

using tb::TouchPhase;
using tb::Vector2;

class PhoneTest : public ::testing::Test {
protected:
    // Built before the toy and gone after it: the phone reads the game's clock, fixed here.
    tb::ScopedFixedLocalTime clock{*tb::WallClock::Parse("2026-12-31T09:05")};
    toykit::ToySceneHarness toy;

    // Loads the phone alone through BuildPhone, without the rest of BuildScene.
    void SetUp() override {
        toy.Load("Telephone", [](tb::Scene&) { BuildPhone(); });
    }
    ScreenTele& Screen() { return *ScreenTele::Instance.Get(); }
    HandleTele& Handset() { return *tb::FindObjectOfType<HandleTele>(); }
    tb::Transform& HandsetAt() { return Handset().GetTransform(); }
    Vector2 KeyPoint(const std::string& key) { return toy.ScreenPointOf("Phone/Keypad/Key_" + key); }
    // The wait lets the key come back up, since a key ignores presses while it moves; a test
    // typing the same key twice depends on it.
    void Type(const std::string& key) {
        toy.Tap(KeyPoint(key));
        toy.StepSeconds(0.55f);
    }
    // Leaves finger 0 down once the handset is up, so the caller must send the Ended touch itself.
    void Lift() {
        toy.Touch(0, TouchPhase::Began, toy.ScreenPointOf(Handset().Owner()));
        toy.StepSeconds(0.2f);
    }
};

TEST_F(PhoneTest, TheDisplayShowsTheTimeItOpenedAt) {
    EXPECT_EQ(Screen().screenDayTime->GetText(), "09:05 2026/12/31");
    EXPECT_EQ(Screen().csreenType->GetText(), "");
}

// Twenty presses against a limit of 19 lose just the first 0, so the line starts at 1. The sound
// count still reaches 20, one for each press.
TEST_F(PhoneTest, TypingZeroToNineTwiceKeepsTheLastNineteen) {
    for (int round = 0; round < 2; ++round) {
        for (char c = '0'; c <= '9'; ++c) Type(std::string(1, c));
    }
    EXPECT_EQ(Screen().TypedLine(), "1234567890123456789");
    EXPECT_EQ(Screen().csreenType->GetText(), "1234567890123456789");
    EXPECT_EQ(toy.OneShotCount(), 20u);
}

// The key is whichever one the search finds, so the expected text comes from its ContentKey. The
// second tap comes at 0.2 s, mid-motion, and must add neither a character nor a sound; by 0.6 s
// the key is back at its rest height.
TEST_F(PhoneTest, AKeyDipsAndComesBackAndTakesNoPressWhileItMoves) {
    KeyTele& key = *tb::FindObjectOfType<KeyTele>();
    tb::Transform& t = key.GetTransform();
    const float rest = t.LocalPosition().y;
    toy.Tap(toy.ScreenPointOf(key.Owner()));
    toy.StepSeconds(0.2f);
    EXPECT_TRUE(key.isTypeing);
    EXPECT_LT(t.LocalPosition().y, rest - 0.05f);
    toy.Tap(toy.ScreenPointOf(key.Owner()));  // still moving
    toy.StepSeconds(0.4f);
    EXPECT_FALSE(key.isTypeing);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, rest);
    EXPECT_EQ(Screen().TypedLine(), key.ContentKey);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    Type("star");
    Type("hash");
    EXPECT_EQ(Screen().TypedLine(), key.ContentKey + "*#");
}

TEST_F(PhoneTest, WithSoundOffTheKeysTypeInSilence) {
    toy.Settings()->SetIsSoundOn(false);
    Type("5");
    EXPECT_EQ(Screen().TypedLine(), "5");
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

// The cradle's range leaves out both its ends: -2 and -0.9 keep the line, while -1.5 clears it. A
// 7 is typed before each lift so that there is something to clear.
TEST_F(PhoneTest, SetDownOnTheCradleItHangsUpAndAnywhereElseItKeepsTheLine) {
    struct Case {
        float z;
        bool clears;
    };
    for (const Case c : {Case{-2.0f, false}, Case{-1.5f, true}, Case{-0.9f, false}, Case{1.0f, false}}) {
        Type("7");
        Lift();
        ASSERT_TRUE(Handset().isClick);
        // Placed directly instead of dragged, so that the exact boundary values are tested. This
        // must follow the finished lift, and the release point is then looked up at the new place.
        HandsetAt().SetLocalPosition({HandleTele::kX, HandleTele::kLiftedY, c.z});
        toy.Touch(0, TouchPhase::Ended, toy.ScreenPointOf(Handset().Owner()));
        toy.StepSeconds(0.3f);
        EXPECT_FALSE(Handset().isClick);
        EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().y, HandleTele::kRestY);
        EXPECT_EQ(Screen().TypedLine().empty(), c.clears) << "z " << c.z;
        // Empties the line in the cases that kept it, so the next one starts from the same state.
        Screen().ClearText();
    }
}

// The move made during the lift shifts nothing, yet it becomes the point the next move is measured
// from. Going from +100 to +40 is 60 pixels down and gives 0.3 units, or 0.005 a pixel; measured
// from the press it would have been 40 pixels up.
TEST_F(PhoneTest, TheHandsetSlidesOnlyOnceLiftedAndWithinItsReach) {
    const Vector2 at = toy.ScreenPointOf(Handset().Owner());
    const float z0 = HandsetAt().LocalPosition().z;
    toy.Touch(0, TouchPhase::Began, at);
    toy.Touch(0, TouchPhase::Moved, at + Vector2(0, 100));  // the lift is still under way
    EXPECT_FALSE(Handset().isClick);
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().z, z0);
    toy.StepSeconds(0.2f);
    ASSERT_TRUE(Handset().isClick);
    toy.Touch(0, TouchPhase::Moved, at + Vector2(0, 40));  // 60 pixels down
    EXPECT_NEAR(HandsetAt().LocalPosition().z, z0 + 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().y, HandleTele::kLiftedY);
    // At that rate 5040 pixels would be about 25 units, so the handset must stop at kReach.
    toy.Touch(0, TouchPhase::Moved, at + Vector2(0, -5000));
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().z, HandleTele::kReach);
    toy.Touch(0, TouchPhase::Ended, at + Vector2(0, -5000));
    toy.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().y, HandleTele::kRestY);
}

// Three frames are too few for either motion to finish. The second half shows that hanging up
// belongs to the end of the drop and not to the release: the finger lets go, the drop is cut
// short, and the 4 stays.
TEST_F(PhoneTest, ALiftOrADropCutShortEndsWhereTheLastMotionGoes) {
    Type("3");
    const Vector2 at = toy.ScreenPointOf(Handset().Owner());
    // Let go during the lift: down, and hung up on the cradle.
    toy.Touch(0, TouchPhase::Began, at);
    toy.Step(3);
    toy.Touch(0, TouchPhase::Ended, at);
    toy.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().y, HandleTele::kRestY);
    EXPECT_FALSE(Handset().isClick);
    EXPECT_EQ(Screen().TypedLine(), "");
    // Pressed again while it drops: it goes back up and can be slid, and nothing hangs up.
    Type("4");
    Lift();
    toy.Touch(0, TouchPhase::Ended, at);
    toy.Step(3);
    toy.Touch(0, TouchPhase::Began, at);
    toy.StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().y, HandleTele::kLiftedY);
    EXPECT_TRUE(Handset().isClick);
    EXPECT_EQ(Screen().TypedLine(), "4");
}

// The extra display goes through Awake like the first, finds Instance taken and destroys its own
// object; the step gives that time to happen before the count.
TEST_F(PhoneTest, ASecondDisplayRemovesItselfAndTheFirstStaysTheOneTypedOn) {
    ScreenTele* first = &Screen();
    tb::SceneObject::Create("Second")->AddComponent<ScreenTele>();
    toy.Step();
    EXPECT_EQ(ScreenTele::Instance.Get(), first);
    EXPECT_EQ(tb::FindObjectsOfType<ScreenTele>().size(), 1u);
    Type("9");
    EXPECT_EQ(first->TypedLine(), "9");
}

// Leaves with a key still moving and the handset held. The 0.6 s afterwards outlasts both motions,
// so a tween that outlived its object would have had time to run.
TEST_F(PhoneTest, LeavingMidPressLeavesNoTweenAndNoDisplay) {
    toy.Tap(KeyPoint("1"));
    Lift();
    toy.Load("empty", [](tb::Scene&) {});
    toy.StepSeconds(0.6f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(ScreenTele::Instance);
}

// Splits the tour at its first picture, where the seventh key is still dipping, to show that the
// digit is already on the line by then. The rest lifts the handset and returns it to the cradle.
TEST_F(PhoneTest, TheTourTypesANumberAndHangsUp) {
    const size_t typed = std::string(kTour).find("screenshot Telephone.png");
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour.substr(0, typed))));
    EXPECT_EQ(Screen().TypedLine(), "5550192");
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour.substr(typed))));
    EXPECT_EQ(Screen().TypedLine(), "");
    EXPECT_FALSE(Handset().isClick);
    EXPECT_FLOAT_EQ(HandsetAt().LocalPosition().y, HandleTele::kRestY);
}

}  // namespace
}  // namespace Telephone
