/*
 * Checks that dealing cards is even and repeatable, and that the pair matcher accepts and refuses
 * the right taps. The deal tests set the random seed where the result depends on it. The matcher
 * tests feed card and face numbers to Choose: two cards showing lock the table until Resolve or
 * Reset is called, and the pair count outlives both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "toys/kit/Deal.h"
#include "toys/kit/PairMatcher.h"

namespace toykit {
namespace {

TEST(Deal, EveryOrderOfThreeCardsComesUpAboutEquallyAndASeedRepeatsTheDeal) {
    tb::Random::InitState(7);
    std::map<std::vector<int>, int> seen;
    // Three cards have 3! = 6 orders, so 6000 deals should give about 1000 of each. One standard
    // deviation is near 29, which leaves the tolerance of 150 wide enough for chance.
    for (int i = 0; i < 6000; ++i) ++seen[Deal::Order(3)];
    ASSERT_EQ(seen.size(), 6u) << "including the orders that leave a card in place";
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);

    tb::Random::InitState(42);
    const std::vector<int> first = Deal::Faces(9);
    tb::Random::InitState(42);
    EXPECT_EQ(Deal::Faces(9), first);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Faces(9) deals 18 cards, with the faces 0 to 8 twice each.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(std::count(sorted.begin(), sorted.end(), k), 2) << "face " << k;
    EXPECT_TRUE(Deal::Order(0).empty());
    EXPECT_TRUE(Deal::Order(-3).empty());
    EXPECT_TRUE(Deal::Faces(0).empty());
}

TEST(Deal, ShuffleKeepsEveryItem) {
    std::vector<std::string> cards = {"cat", "dog", "fox", "owl", "bee"};
    // No seed is set here, so the check sorts first and holds for whatever order the shuffle
    // gives.
    Deal::Shuffle(cards);
    std::vector<std::string> sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"bee", "cat", "dog", "fox", "owl"}));
}

using Pick = PairMatcher<int>::Pick;

TEST(PairMatcher, ATableOfTaps) {
    struct Tap {
        int card, face;
        Pick expect;
        // Resolve runs after the tap's own result is checked. Where it stays false after a second
        // card, both cards still show and later taps must be ignored.
        bool resolveAfter = false;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        int pairs;
    };
    // In the last case the mismatched cards 0 and 1 turn back twice, then card 0 pairs with card
    // 2, so six taps make one pair.
    const std::vector<Case> cases = {
        {"a match stays up and cannot be picked again",
         {{0, 5, Pick::First}, {1, 5, Pick::Match, true}, {0, 5, Pick::Ignored}, {1, 5, Pick::Ignored}},
         1},
        {"the first card tapped twice is not its own pair", {{0, 5, Pick::First}, {0, 5, Pick::Ignored}}, 0},
        {"a third tap while two show is refused",
         {{0, 1, Pick::First}, {1, 2, Pick::Mismatch}, {2, 1, Pick::Ignored}, {3, 2, Pick::Ignored}},
         0},
        {"after a mismatch turns back both can be picked again",
         {{0, 1, Pick::First},
          {1, 2, Pick::Mismatch, true},
          {1, 2, Pick::First},
          {0, 1, Pick::Mismatch, true},
          {0, 1, Pick::First},
          {2, 1, Pick::Match}},
         1},
    };
    for (const Case& c : cases) {
        PairMatcher<int> matcher;
        for (size_t i = 0; i < c.taps.size(); ++i) {
            const Tap& t = c.taps[i];
            EXPECT_EQ(matcher.Choose(t.card, t.face), t.expect) << c.name << ", tap " << i;
            if (t.resolveAfter) matcher.Resolve();
        }
        EXPECT_EQ(matcher.Pairs(), c.pairs) << c.name;
    }
}

TEST(PairMatcher, ANewDealTurnsEverythingDownButKeepsTheCount) {
    PairMatcher<std::string> matcher;
    EXPECT_EQ(matcher.Choose(3, "owl"), PairMatcher<std::string>::Pick::First);
    EXPECT_EQ(matcher.Choose(7, "owl"), PairMatcher<std::string>::Pick::Match);
    EXPECT_TRUE(matcher.Locked());
    EXPECT_TRUE(matcher.IsUp(3));
    // A deal while two cards still show must not leave the table locked.
    matcher.Reset();
    EXPECT_FALSE(matcher.Locked());
    EXPECT_FALSE(matcher.IsUp(3));
    EXPECT_EQ(matcher.Choose(3, "owl"), PairMatcher<std::string>::Pick::First);
    // This is the match made before Reset; the single card picked since adds nothing.
    EXPECT_EQ(matcher.Pairs(), 1);
}

}  // namespace
}  // namespace toykit
