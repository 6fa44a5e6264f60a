/*
 * Plays the card table through real taps at the cards' screen points and checks the rules of
 * dealing, matching and locking. The fixture's helpers find cards by id, read which way they face
 * and compare layouts. Steps of 0.3 s recur because a turn takes 0.25 s, so each step outlasts one
 * turn. Layouts are random, so the tests look cards up and do not assume where they lie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toys/Game_38/Card.h"
#include "toys/Game_38/CardController.h"
#include "toys/Game_38/Scene.h"
#include "toys/Game_38/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_38 {
namespace {

using tb::Quaternion;
using tb::Vector3;

class PairsTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { Load({}); }
    void Load(PairsOptions options) {
        toy.Load("Game_38", [options](tb::Scene&) { BuildTable(options); });
    }
    CardController& Table() { return *tb::FindObjectOfType<CardController>(); }
    std::vector<Card*> Cards() {
        std::vector<Card*> cards;
        for (const tb::Ref<Card>& c : Table().cards) cards.push_back(c.Get());
        return cards;
    }
    // The first card with `id` other than `not`.
    Card* WithId(int id, const Card* other = nullptr) {
        // Open cards are passed over, so the result is null once both cards of an id are up.
        for (Card* c : Cards()) {
            if (c->id == id && c != other && !c->isOpen) return c;
        }
        return nullptr;
    }
    void Tap(const Card& card) { toy.Tap(toy.ScreenPointOf(card.Owner())); }
    // Half a degree of slack allows for rounding in the rotation.
    static bool FaceUp(const Card& card) {
        return Quaternion::Angle(card.GetTransform().Rotation(), Quaternion::Euler(0, 180, 0)) < 0.5f;
    }
    static bool FaceDown(const Card& card) {
        return Quaternion::Angle(card.GetTransform().Rotation(), Quaternion::identity()) < 0.5f;
    }
    std::vector<Vector3> Layout() {
        std::vector<Vector3> at;
        for (Card* c : Cards()) at.push_back(c->GetTransform().Position());
        return at;
    }
    std::vector<Vector3> Places() {
        std::vector<Vector3> at;
        for (const tb::Ref<tb::Transform>& p : Table().points) at.push_back(p->Position());
        return at;
    }
    // Sorts its own copies by x and then y, so it ignores which card lies where but fails if two
    // cards share a place.
    static bool SamePlaces(std::vector<Vector3> a, std::vector<Vector3> b) {
        auto less = [](Vector3 u, Vector3 v) { return u.x != v.x ? u.x < v.x : u.y < v.y; };
        std::sort(a.begin(), a.end(), less);
        std::sort(b.begin(), b.end(), less);
        return a == b;
    }
    // Needs both cards face down, no first card pending and no turn running; it leaves the table
    // ready for the next pair.
    void FindPair(int id) {
        Card* a = WithId(id);
        // The first card is not open yet, so it has to be excluded by name or it would be found
        // again.
        Card* b = WithId(id, a);
        Tap(*a);
        toy.StepSeconds(0.3f);
        Tap(*b);
        toy.StepSeconds(0.3f);
    }
};

TEST_F(PairsTest, TheDealLaysEveryCardFaceDownOnItsOwnPlaceAndASeedRepeatsIt) {
    ASSERT_EQ(Cards().size(), 12u);
    for (Card* c : Cards()) {
        EXPECT_TRUE(FaceDown(*c));
        EXPECT_FALSE(c->isOpen);
    }
    EXPECT_TRUE(SamePlaces(Layout(), Places()));
    // The same seed before each load must give the same layout card by card, not merely the same
    // set of places.
    tb::Random::InitState(5);
    Load({});
    const std::vector<Vector3> first = Layout();
    tb::Random::InitState(5);
    Load({});
    EXPECT_EQ(Layout(), first);
}

TEST_F(PairsTest, ATapOnTheFirstCardAgainOrDuringATurnDoesNothing) {
    Card* a = WithId(1);
    Card* other = WithId(2);
    Tap(*a);
    EXPECT_TRUE(Table().isChange);
    // The first card's turn has only begun, so the lock should swallow this tap.
    Tap(*other);  // mid-turn
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(FaceUp(*a));
    EXPECT_FALSE(other->isOpen);
    EXPECT_TRUE(FaceDown(*other));
    EXPECT_FALSE(Table().isChange);

    // The lock is open now, so it is the card's own open state that refuses this tap; the card
    // stays the pending first pick.
    Tap(*a);
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(FaceUp(*a));
    EXPECT_EQ(Table().nowCardCheck.Get(), a);
    EXPECT_FALSE(Table().isChange);
    EXPECT_EQ(Table().number, 0);
}

TEST_F(PairsTest, AMismatchTurnsBothBackAndAPairStaysUpAndCounts) {
    Card* a = WithId(1);
    Card* b = WithId(2);
    Tap(*a);
    toy.StepSeconds(0.3f);
    Tap(*b);
    toy.StepSeconds(0.3f);
    // 0.3 s after the second tap, its 0.25 s turn is over and the turn back is about 0.05 s in.
    // The next 0.3 s sees it finished.
    EXPECT_TRUE(Table().isChange) << "taps wait while the two turn back";
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(FaceDown(*a));
    EXPECT_TRUE(FaceDown(*b));
    EXPECT_FALSE(a->isOpen || b->isOpen);
    EXPECT_FALSE(Table().isChange);
    EXPECT_EQ(Table().number, 0);

    FindPair(1);
    Card* one = WithId(1);
    EXPECT_EQ(one, nullptr) << "both 1s are up";
    EXPECT_EQ(Table().number, 1);
    EXPECT_EQ(Table().numberText->GetText(), "1");
    // A matched card takes no tap.
    for (Card* c : Cards()) {
        if (c->id == 1) Tap(*c);
    }
    toy.StepSeconds(0.3f);
    EXPECT_FALSE(Table().isChange);
    EXPECT_EQ(Table().nowCardCheck.Get(), nullptr);
}

TEST_F(PairsTest, AfterTheSixthPairEveryCardIsFaceDownAtANewPlaceAndTheCountGoesOn) {
    for (int id = 1; id <= 5; ++id) FindPair(id);
    // Five pairs do not trigger a deal, so this is still the layout from the load.
    const std::vector<Vector3> before = Layout();
    FindPair(6);
    // The sixth pair's deal ran inside FindPair's last step. It sets the cards down at once,
    // without a tween, so they can be checked straight away.
    EXPECT_EQ(Table().number, 6);
    for (Card* c : Cards()) {
        EXPECT_TRUE(FaceDown(*c));
        EXPECT_FALSE(c->isOpen);
    }
    EXPECT_TRUE(SamePlaces(Layout(), Places()));
    // Compares card by card, so it holds as soon as one card has moved.
    EXPECT_NE(Layout(), before);
    // The new deal must be playable, and a seventh pair must raise the count without dealing
    // again.
    FindPair(3);
    EXPECT_EQ(Table().number, 7);
    EXPECT_EQ(Table().numberText->GetText(), "7");
}

TEST_F(PairsTest, ATapOnTheOverlayTurnsNothing) {
    const tb::SceneObject& panel = toykit::AddOverlayPanel();
    toy.Step();
    toy.Tap(toy.ScreenPointOf(panel));
    // An accepted tap sets this flag at once, so no time need pass before the check.
    EXPECT_FALSE(Table().isChange);
}

TEST_F(PairsTest, LeavingMidTurnLeavesNoTweenBehind) {
    Tap(*WithId(4));
    toy.Load("empty", [](tb::Scene&) {});
    // Longer than a whole turn, so a tween left running would have had time to reach its
    // completion callback.
    toy.StepSeconds(0.3f);
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
}

TEST_F(PairsTest, TheTourTurnsCards) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_FALSE(Table().isChange);
}

TEST_F(PairsTest, WithFewerPlacesThanCardsTheRestStayWhereTheyWere) {
    // With no places all twelve cards stay put; with ten, two are left over.
    for (int places : {0, 10}) {
        tb::ScopedLogCapture log;
        Load({.places = places});
        EXPECT_TRUE(log.Contains("places for 12 cards")) << places;
        int onPlaces = 0;
        for (Card* c : Cards()) {
            const auto all = Places();
            if (std::find(all.begin(), all.end(), c->GetTransform().Position()) != all.end()) ++onPlaces;
            EXPECT_TRUE(FaceDown(*c));
        }
        // Each place is used once, so the cards found on places number exactly as many as there
        // are places.
        EXPECT_EQ(onPlaces, places);
    }
    // The cards still play.
    for (Card* c : Cards()) {
        // Uses the table from the last pass, with ten places, and taps only the card on the first
        // of them.
        if (c->GetTransform().Position() != Places().front()) continue;
        Tap(*c);
        EXPECT_TRUE(c->isOpen);
    }
    // No time has passed since that tap, so its turn still holds the lock.
    EXPECT_TRUE(Table().isChange);
}

}  // namespace
}  // namespace Game_38
