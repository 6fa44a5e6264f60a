/*
 * Exercises the rules of the dice duel with small hand-made scenes: reading a die, deciding when
 * it has come to rest, stepping through boards, wording the end headline, and popping bubbles by
 * hand or by computer. Table tests call static functions directly, while two fixtures load a scene
 * through a harness and build dice or boards from bare objects. A test then acts, steps the
 * harness clock, and looks at component state and at the events the controller raised. Those
 * events are static, so a recorder must exist before the action it is to hear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/Dice.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_PopItDice {
namespace {

// Everything a class-wide event delivered during a test; it unsubscribes when it goes, so no test
// leaves a handler in the static events behind.
struct EndRecorder {
    struct End {
        std::string label;
        bool win;
        // Game time when the event arrived, so that a test can measure the delay from its own
        // start.
        float at;
    };
    std::vector<End> ends;
    std::vector<float> health2;
    // The lambda captures `this`, so a recorder must stay at one address while it is subscribed.
    // The tests keep it as a local and never copy it.
    BoundCallback<const std::string&, bool> onEnd{
        std::function<void(const std::string&, bool)>([this](const std::string& label, bool win) {
            ends.push_back({label, win, tb::Time::time()});
        })};
    BoundCallback<float> onHealth{std::function<void(float)>([this](float v) { health2.push_back(v); })};

    EndRecorder() {
        PopItDiceController::OnCompleteGame.Add(onEnd);
        PopItDiceController::OnHealth_Player2_Change.Add(onHealth);
    }
    ~EndRecorder() {
        // Removal names the same callback objects that were added, which is why they live as
        // members.
        PopItDiceController::OnCompleteGame.Remove(onEnd);
        PopItDiceController::OnHealth_Player2_Change.Remove(onHealth);
    }
};

TEST(DiceFace, AMarkerReadsItsNameAsAnIntegerElseItsChildIndexPlusOne) {
    struct Row {
        const char* name;
        int index;
        int value;
    };
    // The whole name has to be a number once blanks are set aside. "5x" at index 0 therefore gives
    // 0 + 1 = 1, and "99999999999", too large for an int, gives 3 + 1 = 4 at index 3.
    const Row rows[] = {
        {"6", 0, 6},  {" 4\t", 5, 4}, {"+3", 1, 3},  {"-2", 1, -2},         {"five", 4, 5},
        {"5x", 0, 1}, {"", 2, 3},     {"2.0", 1, 2}, {"99999999999", 3, 4},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Dice::FaceValue(row.name, row.index), row.value) << '"' << row.name << '"';
}

class DiceTest : public ::testing::Test {
public:
    toykit::ToySceneHarness toy{{.managers = false}};

    void SetUp() override {
        toy.Load("dice", [](tb::Scene&) { tb::SceneObject::Create("Empty"); });
    }

    // A die whose markers sit at `heights` above its centre, named `names`, in that child order.
    Dice* MakeDie(const std::vector<float>& heights, const std::vector<std::string>& names) {
        tb::SceneObject* o = tb::SceneObject::Create("Die");
        for (size_t i = 0; i < heights.size(); ++i) {
            tb::SceneObject* marker = tb::SceneObject::Create(names[i], &o->GetTransform());
            // Markers stand 0.1 apart in x, so two at the same height still have different places.
            // A turn about x leaves these offsets alone and changes only which marker is up.
            marker->GetTransform().SetLocalPosition({static_cast<float>(i) * 0.1f, heights[i], 0.0f});
        }
        return o->AddComponent<Dice>();
    }
};

TEST_F(DiceTest, TheHighestMarkerIsReadWhateverItsIndexAndATieGoesToTheLowerIndex) {
    // The third marker is highest at 0.5 and its name gives 6; counting by its place would give 3,
    // so the two rules can be told apart.
    Dice* die = MakeDie({-0.5f, 0.2f, 0.5f, 0.1f}, {"1", "2", "6", "3"});
    die->OnRoleComplete();
    EXPECT_EQ(die->NumberDice(), 6);
    EXPECT_TRUE(die->IsRoleComplete());

    // Indices 0 and 2 are both at 0.5, so the lower one wins and its name gives 4.
    Dice* tie = MakeDie({0.5f, -0.5f, 0.5f}, {"4", "1", "3"});
    EXPECT_EQ(Dice::TopFaceIndex(tie->GetTransform()), 0);
    tie->OnRoleComplete();
    EXPECT_EQ(tie->NumberDice(), 4);

    // A marker without a number counts by its place; the die's rotation decides which is up.
    Dice* unnamed = MakeDie({0.5f, -0.5f, 0.0f}, {"top", "bottom", "side"});
    // Half a turn about x brings the marker at -0.5 to the top. It has index 1 and no number in
    // its name, so it reads 1 + 1 = 2.
    unnamed->GetTransform().SetRotation(tb::Quaternion::Euler(180.0f, 0.0f, 0.0f));
    unnamed->OnRoleComplete();
    EXPECT_EQ(unnamed->NumberDice(), 2);

    // A die without markers has no top face, and -1 tells that apart from the valid index 0.
    EXPECT_EQ(Dice::TopFaceIndex(MakeDie({}, {})->GetTransform()), -1);
}

TEST(DiceSettle, ADieIsReadAfterStayingSlowForTheWholeWaitAndAnyFastFrameRestartsIt) {
    struct Row {
        const char* what;
        std::vector<float> speeds;  // one per frame of 0.25 s; the wait is 0.75 s
        int readAt;                 // frame index, -1 when never read
    };
    const Row rows[] = {
        {"still from the start: the wait is already over", {0.0f}, 0},
        {"fast, then slow: three slow frames wind it down, the fourth reads", {1, 0, 0, 0, 0}, 4},
        {"creeping just under the limit counts as slow", {1, 0.099f, 0.099f, 0.099f, 0.099f}, 4},
        {"the limit itself is fast", {1, 0.1f, 0.1f, 0.1f, 0.1f}, -1},
        {"a fast frame restarts the whole wait", {1, 0, 0, 0.5f, 0, 0, 0, 0}, 7},
    };
    for (const Row& row : rows) {
        // The caller keeps the countdown between steps, and zero means no wait is left. In the
        // last row the fast frame 3 starts the wait afresh, so frames 4 to 6 use up 3 * 0.25 s and
        // frame 7 reads. If slow frames merely added up, frames 1, 2 and 4 would have used it up
        // and frame 5 would read.
        float timeChecking = 0.0f;
        int readAt = -1;
        for (size_t i = 0; i < row.speeds.size() && readAt < 0; ++i) {
            if (Dice::SettleStep(row.speeds[i], 0.25f, 0.75f, timeChecking)) readAt = static_cast<int>(i);
        }
        EXPECT_EQ(readAt, row.readAt) << row.what;
    }
}

TEST_F(DiceTest, ADieThatNeverSettlesOrFallsOffTheBoardIsStillRead) {
    // Drifting in empty space, it never slows; the turn must not hang on it.
    auto drifting = [this](tb::Vector3 at) {
        Dice* die = MakeDie({0.5f, -0.5f}, {"5", "2"});
        die->Owner().AddComponent<tb::BoxCollider>();
        auto* body = die->Owner().AddComponent<tb::Rigidbody>();
        // Without gravity or drag nothing pulls the body down or slows it, so neither the fall
        // limit nor the settle wait should end the first die's roll.
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        // The two times lie far apart, so a read near 2 s points to the maximum and not to the 0.5
        // s settle wait.
        die->TimeCheckRoleComplete = 0.5f;
        die->TimeMaxRoleComplete = 2.0f;
        die->FallLimitY = -3.0f;
        die->OnInit(at);
        // Set after OnInit and before the roll, so marker "5" starts on top whatever rotation
        // OnInit leaves.
        die->GetTransform().SetRotation(tb::Quaternion::identity());
        die->OnRole({1.0f, 0.0f, 0.0f});
        return die;
    };
    Dice* rolling = drifting({0.0f, 0.0f, 0.0f});
    // Starts at -3.5, already below the limit of -3, so a single update must read it.
    Dice* fallen = drifting({0.0f, -3.5f, 0.0f});
    toy.Step(1);
    rolling->OnUpdate();
    fallen->OnUpdate();
    EXPECT_TRUE(fallen->IsRoleComplete());
    EXPECT_EQ(fallen->NumberDice(), 5);
    float elapsed = 0.0f;
    // The 5 s bound ends the loop even if the die is never read. The sum leaves out the step made
    // above, a small difference that the tolerance below takes in.
    while (!rolling->IsRoleComplete() && elapsed < 5.0f) {
        toy.Step(1);
        rolling->OnUpdate();
        elapsed += tb::Time::deltaTime();
    }
    EXPECT_TRUE(rolling->IsRoleComplete());
    EXPECT_NEAR(elapsed, 2.0f, 0.05f);
}

TEST(BoardIndex, StepsWrapRoundAtBothEnds) {
    struct Row {
        int index, count, wrapped;
    };
    // In C++ the remainder keeps the sign of its left side: -4 % 3 is -1, while the index wanted
    // is 2. A count of zero must give 0, as a remainder by zero is undefined.
    const Row rows[] = {{3, 3, 0}, {-1, 3, 2}, {5, 3, 2}, {-4, 3, 2},
                        {1, 3, 1}, {0, 1, 0},  {7, 0, 0}, {-1, 0, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(PopItChessHud::WrapIndex(row.index, row.count), row.wrapped)
            << row.index << " of " << row.count;
    }
}

TEST(EndHeadline, NamesTheWinnerNotAlwaysTheFirstPlayer) {
    EXPECT_EQ(PopItChessHud::Headline("player 2", true, GameType::Dual), "Player 2 wins!");
    EXPECT_EQ(PopItChessHud::Headline("player 1", true, GameType::Dual), "Player 1 wins!");
    EXPECT_EQ(PopItChessHud::Headline("player 1", true, GameType::Computer), "You win!");
    // Against the computer the flag is told from the human's side: "player 2" with false means
    // that the computer emptied its half first.
    EXPECT_EQ(PopItChessHud::Headline("player 2", false, GameType::Computer), "The computer wins");
}

// A board of `perHalf` bubbles a half, without meshes: what the rules see of a board.
class BoardRulesTest : public ::testing::Test {
public:
    toykit::ToySceneHarness toy{{.managers = false}};
    BoardChess* board = nullptr;

    // Each call loads a new scene and points `board` at the new board, so halves and bubbles
    // fetched before it no longer belong to the current one.
    void Build(int perHalf) {
        toy.Load("board", [this, perHalf](tb::Scene&) {
            tb::SceneObject* root = tb::SceneObject::Create("Board");
            board = root->AddComponent<BoardChess>();
            for (int h = 1; h <= 2; ++h) {
                tb::SceneObject* half =
                    tb::SceneObject::Create("Half_" + std::to_string(h), &root->GetTransform());
                for (int i = 0; i < perHalf; ++i) {
                    tb::SceneObject* b =
                        tb::SceneObject::Create("Bubble_" + std::to_string(i), &half->GetTransform());
                    // The halves lie at z = -1 and z = 1, with bubbles one unit apart in x, so no
                    // two share a place.
                    b->GetTransform().SetPosition({static_cast<float>(i), 0.0f, h == 1 ? -1.0f : 1.0f});
                    b->AddComponent<tb::BoxCollider>()->SetIsTrigger(true);
                    b->AddComponent<BubbleChess>();
                }
                (h == 1 ? board->_chess_1 : board->_chess_2) = half->AddComponent<PlayerChess>();
            }
            board->numberBubbles = perHalf;
        });
    }
    PlayerChess& Half(int h) { return h == 1 ? *board->_chess_1 : *board->_chess_2; }
    BubbleChess& Bubble(int h, int i) { return *Half(h).bubbleChess[static_cast<size_t>(i)]; }
    // Counts bubbles from the moment they pop, whereas numberTotalBubble goes down only when the
    // squash has ended.
    int Popped(int h) {
        int n = 0;
        for (const auto& b : Half(h).bubbleChess) n += b->isChanged ? 1 : 0;
        return n;
    }
};

TEST_F(BoardRulesTest, EachHalfTakesOnlyItsOwnTurnAndABubblePopsOnce) {
    Build(3);
    EXPECT_EQ(Half(1)._PlayerName, "player_1");
    EXPECT_EQ(Half(2).numberTotalBubble, 3);
    EXPECT_EQ(Half(2).bubblesList.size(), 3u);
    // A try in the other player's turn must leave the bubble as it was: the next call still pops
    // it.
    EXPECT_FALSE(Bubble(1, 0).OnBubble("player_2"));
    EXPECT_TRUE(Bubble(1, 0).OnBubble("player_1"));
    EXPECT_FALSE(Bubble(1, 0).OnBubble("player_1"));
    EXPECT_FALSE(Bubble(1, 0).col->Enabled());
    // The squash turns the dome inside out over a fifth of a second, then counts the bubble gone.
    toy.StepSeconds(0.1f);
    EXPECT_LT(Bubble(1, 0).GetTransform().LocalScale().z, 0.0f);
    EXPECT_EQ(Half(1).numberTotalBubble, 3);
    toy.StepSeconds(0.15f);
    EXPECT_NEAR(Bubble(1, 0).GetTransform().LocalScale().z, -5.0f, 0.5f);
    EXPECT_EQ(Half(1).numberTotalBubble, 2);
}

TEST_F(BoardRulesTest, TheHalfThatFinishesSquashingEndsTheGameAsItsOwnersWin) {
    for (int h = 1; h <= 2; ++h) {
        Build(2);
        // Made anew in each round, so the single end event expected below belongs to this half
        // alone.
        EndRecorder record;
        const std::string turn = h == 1 ? "player_1" : "player_2";
        Bubble(h, 0).OnBubble(turn);
        Bubble(h, 1).OnBubble(turn);
        // Both bubbles pop in the same frame and need 0.2 s. At 0.15 s neither is done; at 0.35 s
        // both are, yet the end must be raised just once.
        toy.StepSeconds(0.15f);
        EXPECT_TRUE(record.ends.empty()) << "not before the last squash ends";
        toy.StepSeconds(0.2f);
        ASSERT_EQ(record.ends.size(), 1u);
        // The event's label has a space where the turn name has an underscore, so the two strings
        // cannot stand in for each other.
        EXPECT_EQ(record.ends[0].label, h == 1 ? "player 1" : "player 2");
        EXPECT_TRUE(record.ends[0].win);
    }
}

TEST_F(BoardRulesTest, TheComputerPopsInOrderAndLosesWhenItRunsOutOfBubbles) {
    struct Row {
        const char* what;
        int number;
        bool calledBack;
        std::vector<float> health;
    };
    // Each pop reports the share popped before it: the first of five gives 0 / 5 and the fifth 4 /
    // 5. The length of the list therefore also tells how many pops there were.
    const Row rows[] = {
        {"enough bubbles: it pops its number and hands the turn back", 3, true, {0.0f, 0.2f, 0.4f}},
        {"exactly enough: it pops them all and loses", 5, false, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}},
        {"too few: it loses as soon as the list is empty", 8, false, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}},
    };
    for (const Row& row : rows) {
        Build(5);
        // Must come before OnPlayAI, because the first pop happens inside that call.
        EndRecorder record;
        int callbacks = 0;
        const float start = tb::Time::time();
        board->OnPlayAI(row.number, [&callbacks] { ++callbacks; });
        // The first pop is at once, the next ones 0.15 s apart.
        EXPECT_EQ(Popped(2), 1) << row.what;
        toy.StepSeconds(0.2f);
        EXPECT_EQ(Popped(2), 2) << row.what;
        // Brings the total to 1.7 s, well past the fifth pop at 4 * 0.15 = 0.6 s.
        toy.StepSeconds(1.5f);
        EXPECT_EQ(Popped(2), std::min(row.number, 5)) << row.what;
        EXPECT_EQ(Popped(1), 0) << row.what;
        // Asking for exactly five meets the number, but running out of bubbles takes precedence
        // and the turn is not handed back.
        EXPECT_EQ(callbacks, row.calledBack ? 1 : 0) << row.what;
        EXPECT_EQ(record.health2, row.health) << row.what;
        // Together with the count above this proves the order: three pops must be bubbles 0, 1 and
        // 2, with no gaps.
        for (int i = 0; i < std::min(row.number, 5); ++i) EXPECT_TRUE(Bubble(2, i).isChanged) << row.what;
        if (row.calledBack) {
            EXPECT_TRUE(record.ends.empty()) << row.what;
        } else {
            // The first word is the loss, 0.15 s after the fifth pop and so before that bubble's
            // squash ends. (The rules then destroy the board, so the win its last squash would
            // raise never comes; this bare board has no rules to do that.)
            ASSERT_FALSE(record.ends.empty()) << row.what;
            EXPECT_EQ(record.ends[0].label, "player 2") << row.what;
            EXPECT_FALSE(record.ends[0].win) << row.what;
            // The fifth pop comes at 0.6 s and the loss one gap later, at 0.75 s; the bounds leave
            // room for whole frames.
            EXPECT_GE(record.ends[0].at - start, 0.74f) << row.what;
            EXPECT_LT(record.ends[0].at - start, 0.86f) << row.what;
        }
    }
}

}  // namespace
}  // namespace Game_PopItDice
