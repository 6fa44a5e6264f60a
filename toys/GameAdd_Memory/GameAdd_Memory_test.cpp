/*
 * Plays the memory table in a scene harness and checks it through card states, positions and
 * recorded sounds. The fixture loads a fresh table for a test; most tests then wait for the deal,
 * tap cards by their place on screen and step time past a known moment. The step lengths are
 * chosen around the timings in Card and MemoryController, so changing a constant there can move a
 * check out of its window. ClearRecords marks the point from which clips are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/GameAdd_Memory/Card.h"
#include "toys/GameAdd_Memory/MemoryController.h"
#include "toys/GameAdd_Memory/Scene.h"
#include "toys/GameAdd_Memory/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace GameAdd_Memory {
namespace {

using tb::Vector3;

// A recorded clip and when it started, for tests that check timing as well as order.
struct Played {
    std::string clip;
    double time;
};

class MemoryTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { Load({}); }
    // Loads the table anew. A test that needs other options calls it again after SetUp has loaded
    // the default one.
    void Load(MemoryOptions options) {
        toy.Load("GameAdd_Memory", [options](tb::Scene&) { BuildTable(options); });
    }
    MemoryController& Controller() { return *MemoryController::Instance(); }
    // Steps until the deal has opened the table; taps before that are ignored by the controller.
    void WaitForDeal() {
        while (!Controller().IsGamePlay()) toy.Step();
    }
    std::vector<Card*> Cards() { return Controller().Cards(); }
    // Two cards of one face, or of two faces.
    std::pair<Card*, Card*> Pair(bool same) {
        // Looks through face-down cards in creation order, so the choice is repeatable even though
        // the deal is shuffled. Gives two nulls when no such pair is left, which ends the loop
        // that clears the table.
        std::vector<Card*> cards = Cards();
        for (Card* a : cards) {
            if (a->IsComplete()) continue;
            for (Card* b : cards) {
                if (b != a && !b->IsComplete() && (a->Name() == b->Name()) == same) return {a, b};
            }
        }
        return {nullptr, nullptr};
    }
    // Aims at the card's place on screen, so the tap meets whatever lies there, including a panel
    // over the card.
    void TapCard(const Card* card) { toy.Tap(toy.ScreenPointOf(card->Owner())); }
    std::vector<Played> Sounds() {
        std::vector<Played> out;
        for (const auto& e : tb::AudioSystem::Current()->Record().Entries()) out.push_back({e.clip, e.time});
        return out;
    }
    std::vector<std::string> Clips() {
        std::vector<std::string> out;
        for (const Played& p : Sounds()) out.push_back(p.clip);
        return out;
    }
};

TEST_F(MemoryTest, EighteenCardsAreDealtIntoSixRowsOfThreeAndTheTableOpensASecondLater) {
    ASSERT_EQ(Cards().size(), 18u);
    EXPECT_FALSE(Controller().IsGamePlay());
    std::set<std::pair<int, int>> grid;
    for (const Vector3& s : Controller().Slots()) {
        // Depth is counted in half spacings to make it a whole number: the first row, at -2.5
        // spacings, becomes -5, and the last becomes 5.
        grid.insert(
            {static_cast<int>(std::lround(s.x / kRangeX)), static_cast<int>(std::lround(s.z / kRangeY * 2))});
    }
    std::set<std::pair<int, int>> expected;
    for (int row = 0; row < 6; ++row) {
        for (int column = -1; column <= 1; ++column) expected.insert({column, 2 * row - 5});
    }
    EXPECT_EQ(grid, expected) << "columns at -1, 0, 1 and rows at -2.5 ... 2.5 spacings";
    // The two steps, to 0.9 s and 1.1 s, close in on kDealWait, which is 1 s. By the second the
    // cards' half-second slide is over too, so their positions can be compared with the slots.
    toy.StepSeconds(0.9f);
    EXPECT_FALSE(Controller().IsGamePlay());
    toy.StepSeconds(0.2f);
    EXPECT_TRUE(Controller().IsGamePlay());
    std::set<std::pair<int, int>> taken;
    for (Card* c : Cards()) {
        const Vector3 p = c->GetTransform().Position();
        EXPECT_NEAR(p.y, 0.0f, 1e-4f);
        taken.insert(
            {static_cast<int>(std::lround(p.x / kRangeX)), static_cast<int>(std::lround(p.z / kRangeY * 2))});
        EXPECT_FALSE(c->IsComplete());
    }
    EXPECT_EQ(taken, expected) << "one card on every slot";
}

struct PairCase {
    const char* name;
    bool same;
    std::vector<std::string> clips;
};
class MemoryPairTest : public MemoryTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(MemoryPairTest, APairStaysUpAndTwoThatDifferTurnBackAfterTheHideSound) {
    WaitForDeal();
    const auto [a, b] = Pair(GetParam().same);
    ASSERT_TRUE(a && b);
    toy.ClearRecords();
    TapCard(a);
    // Longer than the second that a turn takes to reach its callback, so the first card has
    // finished before the second is tapped.
    toy.StepSeconds(1.2f);
    EXPECT_TRUE(a->IsComplete());
    const double second = tb::Time::time();
    TapCard(b);
    // Covers the whole mismatch: the turn back at 0.75 s, the callback at 1 s, and some room after
    // it.
    toy.StepSeconds(1.6f);
    const std::vector<Played> played = Sounds();
    EXPECT_EQ(Clips(), GetParam().clips);
    if (GetParam().same) {
        EXPECT_TRUE(a->IsComplete());
        EXPECT_TRUE(b->IsComplete());
    } else {
        // An assert, because the next line reads the third entry.
        ASSERT_EQ(played.size(), 3u);
        EXPECT_NEAR(played[2].time - second, Card::kShowSeconds, 0.03);
        EXPECT_FALSE(a->IsComplete());
        EXPECT_FALSE(b->IsComplete());
        // The rotation CardTemplates gives a card that lies face down.
        EXPECT_LT(tb::Quaternion::Angle(b->GetTransform().LocalRotation(), tb::Quaternion::Euler(90, 0, 0)),
                  0.5f)
            << "face down again";
    }
    EXPECT_TRUE(Controller().IsGamePlay());
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MemoryPairTest,
    ::testing::Values(PairCase{"Match", true, {"memory.flip", "memory.match"}},
                      PairCase{"Mismatch", false, {"memory.flip", "memory.flip", "memory.hide"}}),
    [](const auto& p) { return std::string(p.param.name); });

// The first card's turn ends while the second one's mismatch still shows: the table must stay
// shut until both are back down.
TEST_F(MemoryTest, AQuickSecondTapKeepsTheTableShutUntilThePairHasResolved) {
    WaitForDeal();
    const auto [a, b] = Pair(false);
    Card* third = nullptr;
    // Its name differs from both others, so a tap that got through would be a plain flip and could
    // not be taken for a match.
    for (Card* c : Cards()) {
        if (c != a && c != b && c->Name() != a->Name() && c->Name() != b->Name()) third = c;
    }
    ASSERT_TRUE(a && b && third);
    TapCard(a);
    toy.StepSeconds(0.5f);
    TapCard(b);
    // Past the first card's callback (1 s after it) and before the mismatch turns back (1.25 s).
    toy.StepSeconds(0.6f);
    EXPECT_FALSE(Controller().IsGamePlay());
    toy.ClearRecords();
    TapCard(third);
    toy.StepSeconds(0.1f);
    EXPECT_FALSE(third->IsComplete()) << "no third card while a mismatch shows";
    // The hide sound belongs to the mismatch. A flip in this list would mean that the third tap
    // was taken.
    EXPECT_EQ(Clips(), std::vector<std::string>{"memory.hide"});
    // Now the second card's callback, a second after its tap, has run as well, and with no card
    // turning it opens the table.
    toy.StepSeconds(0.6f);
    EXPECT_TRUE(Controller().IsGamePlay());
    EXPECT_FALSE(a->IsComplete());
    EXPECT_FALSE(b->IsComplete());
    TapCard(third);
    toy.Step(2);
    EXPECT_TRUE(third->IsComplete());
}

TEST_F(MemoryTest, AClearedTableChimesOnceGathersIntoAStackAndIsDealtAgain) {
    WaitForDeal();
    toy.ClearRecords();
    while (true) {
        const auto [a, b] = Pair(true);
        if (!a) break;
        TapCard(a);
        toy.StepSeconds(0.3f);
        TapCard(b);
        // Past the second card's callback, which opens the table for the next pair or, after the
        // last pair, starts the new game.
        toy.StepSeconds(1.05f);
    }
    // The new game waits 1 s before it turns the cards down, so here they still lie face up and
    // the chime is the last clip.
    toy.StepSeconds(0.5f);
    EXPECT_EQ(Controller().GamesCompleted(), 1);
    const std::vector<std::string> clips = Clips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "memory.complete"), 1);
    EXPECT_EQ(clips.back(), "memory.complete");
    EXPECT_FALSE(Controller().IsGamePlay());
    // Turned down and gathered: every card at the middle, one above the other.
    toy.StepSeconds(1.4f);
    std::set<int> heights;
    for (Card* c : Cards()) {
        const Vector3 p = c->GetTransform().Position();
        EXPECT_NEAR(p.x, 0.0f, 1e-3f);
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
        // Divides by the step to number the layers, 0 to 17 for a full deck; two cards at one
        // height would shrink the set.
        heights.insert(static_cast<int>(std::lround(p.y / MemoryController::kStackStep)));
        EXPECT_FALSE(c->IsComplete());
    }
    EXPECT_EQ(heights.size(), 18u);
    toy.StepSeconds(2.5f);
    EXPECT_TRUE(Controller().IsGamePlay());
    std::set<std::pair<float, float>> slots, taken;
    for (const Vector3& s : Controller().Slots()) slots.insert({s.x, s.z});
    for (Card* c : Cards()) {
        const Vector3 p = c->GetTransform().Position();
        // Rounds to hundredths, as do the slots below, so that tiny float differences left by the
        // slide do not make the sets unequal.
        taken.insert({std::round(p.x * 100) / 100, std::round(p.z * 100) / 100});
    }
    std::set<std::pair<float, float>> rounded;
    for (const auto& [x, z] : slots) rounded.insert({std::round(x * 100) / 100, std::round(z * 100) / 100});
    EXPECT_EQ(taken, rounded) << "the new deal puts one card on every slot";
    const size_t chimes = std::count(clips.begin(), clips.end(), "memory.complete");
    toy.StepSeconds(2.0f);
    // The records were not cleared in between, so this list still holds the first chime and an
    // equal count means that no other was played.
    const std::vector<std::string> later = Clips();
    EXPECT_EQ(static_cast<size_t>(std::count(later.begin(), later.end(), "memory.complete")), chimes);
}

TEST_F(MemoryTest, TapsOnTheUiOrOnAFaceUpCardTurnNothingAndMutingSilencesAtOnce) {
    WaitForDeal();
    Card* card = Cards().front();
    // A panel of the toy's own over the card.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Over");
    // Stretched over the whole canvas, so it covers the card wherever the deal has put it.
    auto* panel = toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->Owner().AddComponent<tb::Image>();
    toy.Step();
    toy.ClearRecords();
    TapCard(card);
    toy.StepSeconds(0.3f);
    EXPECT_FALSE(card->IsComplete());
    EXPECT_TRUE(Clips().empty());
    tb::Destroy(&canvas->Owner());
    toy.Step();

    TapCard(card);
    toy.StepSeconds(1.2f);
    ASSERT_TRUE(card->IsComplete());
    toy.ClearRecords();
    // A face-up card's collider is off, so this tap finds no card at all.
    TapCard(card);
    toy.StepSeconds(0.3f);
    EXPECT_TRUE(Clips().empty()) << "a face-up card takes no tap";

    tb::AudioSource* source = tb::FindObject("MemoryTable")->GetComponent<tb::AudioSource>();
    EXPECT_FALSE(source->Mute());
    // No step follows the switch: the source has to be muted by the setting itself and not by a
    // later update.
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(source->Mute());
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(source->Mute());
}

TEST_F(MemoryTest, WithoutTemplatesTheTableIsEmptyAndSaysSo) {
    // Declared before the load, because the message is logged while the controller starts.
    tb::ScopedLogCapture logs;
    Load({.faces = 0});
    // Past the deal wait, which runs for an empty table too, so the tap below gets as far as the
    // ray cast. The test then passes if nothing breaks.
    toy.StepSeconds(1.5f);
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(logs.Contains("no card templates"));
    toy.Tap(toy.ScreenSize() * 0.5f);
    toy.Step(3);
}

// The tour's block as the driver plays it: a mismatch, then two more cards.
TEST_F(MemoryTest, TheTourTurnsCards) {
    toy.ClearRecords();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    const std::vector<std::string> clips = Clips();
    // Three is the least: if the last two cards happen to match, the second of them plays the
    // match clip and not a flip.
    EXPECT_GE(std::count(clips.begin(), clips.end(), "memory.flip"), 3);
}

}  // namespace
}  // namespace GameAdd_Memory
