/*
 * Plays the duel through real taps, drags and stepped frames in a headless scene and checks what
 * the rules, the dice, the HUD and the class-wide events show afterwards. A fixture owns the scene
 * harness and reaches the game through the controller singleton, so a test first calls Load, then
 * Start, and only then touches boards, halves or bubbles. Helpers built on that carry a turn
 * forward: throw and wait for the read, then sweep a half until the dice's number is used up. Two
 * derived fixtures repeat tests over random seeds and screen sizes. The last tests cover a broken
 * board catalogue and leaving the scene, where handlers on static events could outlive their
 * objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/math/MathIo.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprite.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BoardScriptObject.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/Dice.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/Game_PopItDice/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_PopItDice {
namespace {

// These paths repeat the object names given by the HUD's builders, from the canvas down, so
// renaming a panel or button there breaks the clicks here.
constexpr const char* kDual = "DuelCanvas/ModePanel/ButtonDual";
constexpr const char* kComputer = "DuelCanvas/ModePanel/ButtonComputer";
constexpr const char* kNext = "DuelCanvas/ModePanel/BoardCard/Next";
constexpr const char* kPrevious = "DuelCanvas/ModePanel/BoardCard/Previous";
constexpr const char* kBack = "DuelCanvas/PlayPanel/ButtonBack";

class DuelTest : public ::testing::Test {
public:
    // The options let a derived fixture choose a seed or screen size; plain TEST_F tests take the
    // defaults.
    explicit DuelTest(toykit::ToySceneOptions options = {}) : toy(options) {}

    toykit::ToySceneHarness toy;
    // The strip between the halves: on the board, on no bubble and on no button.
    static constexpr tb::Vector2 kStrip{270.0f, 480.0f};

    void Load() { toy.Load("Game_PopItDice", BuildScene); }
    // Dereferences the singleton unchecked, as the accessors after it do with their references, so
    // Load must have run first.
    PopItDiceController& Rules() { return *PopItDiceController::Instance(); }
    PopItChessHud& Hud() { return *Rules()._popItChessHud; }
    DiceController& Dice2() { return *Rules()._diceController; }
    // Null while no game is on, for instance after a game ends or after Back; Half and Bubble need
    // it non-null.
    BoardChess* Board() { return Rules().CurrentBoard(); }
    PlayerChess& Half(int h) { return h == 1 ? *Board()->_chess_1 : *Board()->_chess_2; }
    BubbleChess& Bubble(int h, int i) { return *Half(h).bubbleChess[static_cast<size_t>(i)]; }
    // Counted from the bubbles themselves rather than from the rules' counters, so a test can hold
    // the two against each other.
    int Popped(int h) {
        int n = 0;
        for (const auto& b : Half(h).bubbleChess) n += b->isChanged ? 1 : 0;
        return n;
    }
    PlayerState State() { return Rules()._currentStatePlayer; }
    PlayerTurn Turn() { return Rules()._currentPlayerTurn; }

    // An ASSERT here leaves just this helper, not the calling test, which then goes on and fails
    // at its own checks.
    void Start(GameType type) {
        ASSERT_TRUE(toy.Click(type == GameType::Dual ? kDual : kComputer));
        toy.StepSeconds(0.3f);
    }
    // Steps until `done` holds, for at most `seconds`; the game time it took (0 when it held at
    // once), or -1.
    float WaitFor(const std::function<bool()>& done, float seconds) {
        // The condition is tested before the time limit on each pass, so one that comes true on
        // the last frame still counts. The -1 keeps a timeout apart from 0, which is why callers
        // compare with GE 0 unless at least one frame must pass.
        const float start = tb::Time::time();
        while (!done()) {
            if (tb::Time::time() - start > seconds) return -1.0f;
            toy.Step(1);
        }
        return tb::Time::time() - start;
    }
    // A press dragged over every bubble of half `h` that is still up, then let go (or a frame, when
    // none is).
    void SweepHalf(int h) {
        // Gathered before the press, because pops made during the drag change which bubbles are
        // still up and tilt the board under the pointer.
        std::vector<tb::Vector2> points;
        for (const auto& b : Half(h).bubbleChess) {
            if (!b->isChanged) points.push_back(toy.ScreenPointOf(b->Owner()));
        }
        // With no bubble left there is no front() to press. The single frame keeps a caller that
        // loops on this helper moving forward in time.
        if (points.empty()) {
            toy.Step(1);
            return;
        }
        // The press lands on the first bubble and each drag on the next. The path also crosses
        // bubbles beyond the dice's number, which must stay up.
        toy.PressAt(points.front());
        for (size_t i = 1; i < points.size(); ++i) toy.DragTo(points[i]);
        toy.Release();
    }
    // Needs a turn in which the player may throw. The wait equals a die's default
    // TimeMaxRoleComplete, after which a die is read as it lies.
    void ThrowAndWaitForTheRead() {
        toy.Tap(kStrip);
        ASSERT_EQ(State(), PlayerState::OnRoling);
        ASSERT_GE(WaitFor([this] { return State() == PlayerState::OnPop; }, 6.0f), 0.0f);
    }
    // An object that can't be found counts as inactive, so a false result covers both hidden and
    // removed objects.
    bool Active(const char* path) {
        tb::SceneObject* o = tb::FindObject(path);
        return o && o->ActiveInHierarchy();
    }
};

// The same board gets a long press, a tap on a button and a short tap in turn; the first two must
// leave the turn waiting, so that the third can still throw.
TEST_F(DuelTest, AShortTapAnywhereOnTheBoardThrowsButALongPressOrAButtonDoesNot) {
    Load();
    Start(GameType::Dual);
    EXPECT_TRUE(Rules().isPlaying);
    EXPECT_EQ(State(), PlayerState::OnRole);
    EXPECT_EQ(Turn(), PlayerTurn::player_1);

    toy.PressAt(kStrip);
    // The extra 0.05 s puts the release clearly past the limit, whichever frame the hold ends on.
    toy.StepSeconds(Rules().m_TimeShowArrow + 0.05f);
    toy.Release();
    toy.Step(2);
    EXPECT_EQ(State(), PlayerState::OnRole) << "a press held past m_TimeShowArrow";

    // A button over the board (the overlay's switches, say) takes its own taps.
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("TestCanvas", 5);
    tb::Button* button = toykit::ToyUi::PictureButton("Switch", &canvas->GetTransform(), {0, 0}, 200,
                                                      tb::Color::white(), nullptr);
    toy.Step(1);
    const tb::Vector3 at = button->GetTransform().Position();
    toy.Tap({at.x, at.y});
    toy.Step(2);
    EXPECT_EQ(State(), PlayerState::OnRole) << "a tap on a button";
    // Removed so that the next tap meets the board without this button in play.
    tb::Destroy(&canvas->Owner());

    // Clears what the harness has counted so far, so the sound count below belongs to this throw.
    toy.ClearRecords();
    toy.Tap({40.0f, 900.0f});
    EXPECT_EQ(State(), PlayerState::OnRoling);
    // A waiting die is kinematic and would ignore its velocity, so the throw has to release it
    // before it can move.
    EXPECT_FALSE(Dice2()._dice_1->_rigid->IsKinematic());
    EXPECT_GT(Dice2()._dice_1->_rigid->Velocity().Magnitude(), 1.0f);
    EXPECT_EQ(toy.OneShotCount(), 0u) << "the roll sounds as the dice land, a quarter second on";
    toy.StepSeconds(0.3f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
}

class ThrowSeedTest : public DuelTest, public ::testing::WithParamInterface<uint32_t> {
public:
    // GetParam is static in GoogleTest, so it can be read here although the parameter interface is
    // a later base than DuelTest.
    ThrowSeedTest() : DuelTest({.seed = GetParam()}) {}
};

TEST_P(ThrowSeedTest, ThrownDiceSettleOnTheBoardAndAreReadWithinABound) {
    Load();
    Start(GameType::Dual);
    toy.Tap(kStrip);
    // Waits well past the 4.5 s allowed below, so a slow throw fails with the time it took instead
    // of as one that was never read.
    const float took = WaitFor([this] { return State() == PlayerState::OnPop; }, 8.0f);
    ASSERT_GT(took, 0.0f) << "never read";
    EXPECT_LT(took, 4.5f);
    const Dice& one = *Dice2()._dice_1;
    const Dice& two = *Dice2()._dice_2;
    // The sum reaches the rules through DiceController's event, while each die keeps its own
    // number after it is hidden, so the two can be compared here.
    EXPECT_EQ(Rules().m_NumberDice, one.NumberDice() + two.NumberDice());
    EXPECT_GE(one.NumberDice(), 1);
    EXPECT_LE(one.NumberDice(), 6);
    EXPECT_GE(two.NumberDice(), 1);
    EXPECT_LE(two.NumberDice(), 6);
    // Read where they came to rest on the board, then put away.
    for (const Dice* die : {&one, &two}) {
        // DiceController hides both dice before it raises the sum, so they are already inactive
        // when the state becomes OnPop, yet their transforms still hold the resting place.
        EXPECT_FALSE(die->Owner().ActiveSelf());
        const tb::Vector3 p = die->GetTransform().Position();
        EXPECT_LT(std::abs(p.x), 1.3f);
        EXPECT_LT(std::abs(p.z), 2.3f);
        // The expected height is 0.165, so a die's centre between 0.085 and 0.245 passes. One that
        // dropped past the default FallLimitY of -1.5 would also be read, but fails here.
        EXPECT_NEAR(p.y, 0.03f + 0.135f, 0.08f) << "on the floor";
    }
}

// Each seed becomes a test of its own, so a throw that misbehaves can be run again by name.
INSTANTIATE_TEST_SUITE_P(Seeds, ThrowSeedTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u),
                         [](const auto& p) { return tb::test::ParamName("Seed", p.param); });

TEST_F(DuelTest, PopsOfOnesOwnBubblesCountDownTheTurnAndThenItPasses) {
    Load();
    Start(GameType::Dual);
    ThrowAndWaitForTheRead();
    // Copied now because m_NumberDice falls with each pop and is 0 by the end of the turn.
    const int sum = Rules().m_NumberDice;
    // From here the sound and haptic counts cover the pops and not the roll.
    toy.ClearRecords();

    toy.Tap(toy.ScreenPointOf(Bubble(2, 0).Owner()));
    EXPECT_EQ(Popped(2), 0) << "the other half's bubble";

    // This press is already the first pop. Two dice give at least 2, so it cannot end the turn,
    // and the later sweep skips this bubble: with a sum of 7, one pop comes from here and six from
    // the drag.
    toy.PressAt(toy.ScreenPointOf(Bubble(1, 0).Owner()));
    // The board leans toward the pop and comes back.
    const tb::Transform& middle = *Rules()._middleBoard;
    toy.StepSeconds(0.15f);
    // The board's forward axis points up when it lies flat, so the angle to up is its tilt: over 2
    // degrees soon after the pop, under 0.5 once it has swung back.
    EXPECT_GT(tb::Vector3::Angle(middle.Forward(), tb::Vector3::up()), 2.0f);
    toy.Release();
    toy.StepSeconds(0.4f);
    EXPECT_LT(tb::Vector3::Angle(middle.Forward(), tb::Vector3::up()), 0.5f);

    SweepHalf(1);
    EXPECT_EQ(Popped(1), sum) << "a drag pops one bubble a frame until the dice's number is used up";
    EXPECT_EQ(Rules()._number_Player1, sum);
    EXPECT_EQ(Rules().m_NumberDice, 0);
    // The bar shows the popped share of the half: 7 pops on a half of 28 bubbles would fill 0.25
    // of it.
    EXPECT_FLOAT_EQ(Hud()._fill_health_Player1->FillAmount(),
                    static_cast<float>(sum) / static_cast<float>(Board()->numberBubbles));
    // One sound and one haptic tap for each pop; the tap on the other half's bubble must have
    // added neither.
    EXPECT_EQ(toy.OneShotCount(), static_cast<size_t>(sum));
    EXPECT_EQ(toy.HapticTapCount(), static_cast<size_t>(sum));

    toy.Step(2);
    EXPECT_EQ(Turn(), PlayerTurn::player_2);
    EXPECT_EQ(State(), PlayerState::OnRole);
    // The dice hidden after the read must be back for player 2: shown, held still, and with die 1
    // at that player's point plus m_range_Pos, where DiceController::OnInit puts it.
    const Dice& die = *Dice2()._dice_1;
    EXPECT_TRUE(die.Owner().ActiveSelf());
    EXPECT_TRUE(die._rigid->IsKinematic());
    EXPECT_LT((die.GetTransform().Position() - (Rules()._point_player2->Position() + Dice2().m_range_Pos))
                  .Magnitude(),
              1e-4f);
}

struct ScreenSize {
    const char* name;
    int width, height;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in ScreenSize's namespace;
// without it a failing parameter prints as raw bytes.
void PrintTo(const ScreenSize& size, std::ostream* os) {
    *os << size.name;
}

class DuelScreenTest : public DuelTest, public ::testing::WithParamInterface<ScreenSize> {
public:
    DuelScreenTest() : DuelTest({.width = GetParam().width, .height = GetParam().height}) {}

    // What the waiting pair covers on screen: every corner of both dice's bounds, projected.
    tb::Rect DiceOnScreen() {
        // Starts inside out, so the first projected corner replaces both extremes.
        tb::Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
        for (const Dice* die : {Dice2()._dice_1.Get(), Dice2()._dice_2.Get()}) {
            const tb::Bounds b = die->GetComponent<tb::Renderer>()->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the index choose max or min on x, y and z: corner 5, binary
                // 101, takes max x, min y and max z.
                const tb::Vector3 p(corner & 1 ? b.Max().x : b.Min().x, corner & 2 ? b.Max().y : b.Min().y,
                                    corner & 4 ? b.Max().z : b.Min().z);
                lo = tb::Vector2::Min(lo, toy.ScreenPointOf(p));
                hi = tb::Vector2::Max(hi, toy.ScreenPointOf(p));
            }
        }
        return tb::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
    // A player's card as drawn (a canvas's world space is the screen's pixels).
    static tb::Rect Card(const std::string& player) {
        // The path goes through the Dual layout, so this serves two-player games. Panel is the
        // card's stretched image, without the wider shadow around it.
        const std::string path = "DuelCanvas/PlayPanel/Dual/" + player + "/Panel";
        return static_cast<const tb::RectTransform&>(tb::FindObject(path)->GetTransform()).WorldRect();
    }
    void ExpectTheWaitingDiceInSight(const char* whose) {
        SCOPED_TRACE(whose);
        ASSERT_EQ(State(), PlayerState::OnRole);
        const tb::Rect dice = DiceOnScreen();
        const tb::Rect screen(0, 0, static_cast<float>(GetParam().width),
                              static_cast<float>(GetParam().height));
        // Both extremes inside the screen mean the whole rectangle is, since both are
        // axis-aligned.
        EXPECT_TRUE(screen.Contains(dice.Min()) && screen.Contains(dice.Max())) << dice;
        // Both cards are checked on either player's turn, because a waiting die could slip under
        // the other player's card too.
        for (const char* player : {"Player1", "Player2"}) EXPECT_FALSE(dice.Overlaps(Card(player))) << player;
    }
};

TEST_P(DuelScreenTest, EachPlayersWaitingDiceLieInSightClearOfBothCards) {
    Load();
    Start(GameType::Dual);
    ExpectTheWaitingDiceInSight("player 1");
    ThrowAndWaitForTheRead();
    // Uses up the number thrown, which is what hands the turn to player 2.
    SweepHalf(1);
    toy.Step(2);
    ASSERT_EQ(Turn(), PlayerTurn::player_2);
    ExpectTheWaitingDiceInSight("player 2");
    // Thrown from nearer the middle, they still roll out onto the board and are read.
    ThrowAndWaitForTheRead();
    for (const Dice* die : {Dice2()._dice_1.Get(), Dice2()._dice_2.Get()}) {
        const tb::Vector3 p = die->GetTransform().Position();
        EXPECT_LT(std::abs(p.x), 1.3f);
        EXPECT_LT(std::abs(p.z), 2.3f);
        EXPECT_NEAR(p.y, 0.03f + 0.135f, 0.08f) << "on the floor";
    }
}

TEST_P(DuelScreenTest, TheToPopCaptionStaysOnThePopsLeftDisc) {
    Load();
    Start(GameType::Dual);
    ThrowAndWaitForTheRead();
    // The number and its disc are built at zero scale, so they need time to grow before the disc
    // has a width to measure.
    toy.StepSeconds(Hud().timeSwitchHud + 0.1f);
    const auto& badge = static_cast<const tb::RectTransform&>(
        tb::FindObject("DuelCanvas/PlayPanel/PopsBadge")->GetTransform());
    const tb::Rect disc = badge.WorldRect();
    const tb::Image& image = *badge.Owner().GetComponent<tb::Image>();
    // Asks for the sprite at the scale it is drawn, the disc's width on screen over its natural
    // width, so the bitmap's pixels match what is seen.
    const tb::UiSpriteFrame& frame =
        image.GetSprite()->Frame(disc.width / image.GetSprite()->NaturalSize().x);
    const tb::Bitmap& bitmap = *frame.bitmap;
    // Opaque where the disc is drawn: the sprite's pixel under a screen point.
    auto onDisc = [&](tb::Vector2 point) {
        const tb::Vector2 uv = tb::Rect::PointToNormalized(disc, point);
        // A point on the far edge normalises to 1, which would index one past the last column; the
        // clamp brings it back to Width() - 1.
        const int x =
            std::clamp(static_cast<int>(uv.x * static_cast<float>(bitmap.Width())), 0, bitmap.Width() - 1);
        const int y =
            std::clamp(static_cast<int>(uv.y * static_cast<float>(bitmap.Height())), 0, bitmap.Height() - 1);
        // Channel 3 is alpha; the high threshold leaves out the faint pixels along the disc's soft
        // edge.
        return bitmap.Pixel(x, y)[3] > 200;
    };
    // Checks the probe itself: were the square's corner opaque as well, the caption test below
    // would pass wherever the text stood.
    ASSERT_TRUE(onDisc(disc.Center()));
    ASSERT_FALSE(onDisc(disc.Min() + tb::Vector2(1, 1)));

    // The caption's line box, every corner of it, lies on the disc.
    const tb::Text& caption =
        *tb::FindObject("DuelCanvas/PlayPanel/NumberDice/Caption")->GetComponent<tb::Text>();
    const auto& rect = static_cast<const tb::RectTransform&>(caption.GetTransform());
    const tb::Rect box = rect.WorldRect();
    // Drawn width over local width turns the text's size from canvas units into screen pixels. A
    // rect 190 wide drawn at 95 gives 0.5, so text 80 wide has a half width of 20 pixels.
    const tb::Vector2 half = 0.5f * (box.width / rect.Rect().width) *
                             tb::Vector2(caption.PreferredSize(0), caption.PreferredSize(1));
    // A disc is convex, so four corners on it put the whole box on it.
    for (const tb::Vector2 sign :
         {tb::Vector2(-1, -1), tb::Vector2(-1, 1), tb::Vector2(1, -1), tb::Vector2(1, 1)})
        EXPECT_TRUE(onDisc(box.Center() + tb::Vector2::Scale(half, sign))) << sign;
}

// Equal widths with different heights move the cards, anchored to the top and bottom edges,
// relative to the board.
INSTANTIATE_TEST_SUITE_P(Phones, DuelScreenTest,
                         ::testing::Values(ScreenSize{"Phone16x9", 540, 960},
                                           ScreenSize{"Phone20x9", 540, 1200}),
                         [](const auto& p) { return tb::test::ParamName(p.param.name); });

TEST_F(DuelTest, TheComputerPlaysItsTurnAloneAndAHeldPointerCannotPopItsBubbles) {
    Load();
    Start(GameType::Computer);
    ThrowAndWaitForTheRead();
    SweepHalf(1);
    // Its turn: it throws on its first frame, with nobody touching the screen.
    ASSERT_GE(WaitFor([this] { return Turn() == PlayerTurn::player_2; }, 1.0f), 0.0f);
    toy.Step(1);
    EXPECT_EQ(State(), PlayerState::OnRoling);
    ASSERT_GE(WaitFor([this] { return State() == PlayerState::OnPop; }, 6.0f), 0.0f);
    const int sum = Rules().m_NumberDice;

    // A finger resting on its last bubble as its popping starts.
    const int last = static_cast<int>(Half(2).bubbleChess.size()) - 1;
    // The computer pops from index 0 upward, so a change to the last bubble this early would be
    // the pointer's doing.
    toy.PressAt(toy.ScreenPointOf(Bubble(2, last).Owner()));
    EXPECT_FALSE(Bubble(2, last).isChanged);
    EXPECT_EQ(Rules()._number_Player2, 0);
    EXPECT_FALSE(Rules().isPlaying) << "paused while it pops";
    toy.Release();

    // Waits for isPlaying as well as the turn, since play is paused while the computer pops.
    const float took = WaitFor([this] { return Turn() == PlayerTurn::player_1 && Rules().isPlaying; }, 4.0f);
    ASSERT_GT(took, 0.0f);
    // 0.15 s a pop and 0.15 s more before it hands the turn back; each wait ends on a frame.
    EXPECT_GE(took, 0.15f * static_cast<float>(sum));
    // For a sum of 7 the wait must lie between 1.05 s and 1.35 s: eight waits of 0.15 s make 1.2
    // s, and nine frames of slack add 0.15 s.
    EXPECT_LE(took, 0.15f * static_cast<float>(sum + 1) + static_cast<float>(sum + 2) / 60.0f);
    EXPECT_EQ(Popped(2), sum);
    for (int i = 0; i < sum; ++i) EXPECT_TRUE(Bubble(2, i).isChanged) << "in hierarchy order";
    EXPECT_EQ(State(), PlayerState::OnRole);
}

TEST_F(DuelTest, AGameAgainstTheComputerEndsOnItsScreenAfterTheFadeAndReplaysTheSameBoard) {
    Load();
    // Moves off the first board, so a replay that fell back to the default would be noticed.
    toy.Click(kNext);
    const std::string board = Hud()._boardData._name;
    Start(GameType::Computer);
    bool ended = false;
    bool won = false;
    // The callback holds references to these locals while the event is static, so it must be
    // removed before the test returns.
    BoundCallback<const std::string&, bool> onEnd{
        std::function<void(const std::string&, bool)>([&](const std::string&, bool win) {
            ended = true;
            won = win;
        })};
    PopItDiceController::OnCompleteGame.Add(onEnd);
    // Bounds the passes, not the time: 2400 of them, each at least a frame long, since a tap or a
    // sweep takes more than one.
    for (int guard = 0; !ended && guard < 40 * 60; ++guard) {
        if (Turn() == PlayerTurn::player_1 && State() == PlayerState::OnRole && Rules().isPlaying) {
            toy.Tap(kStrip);
        } else if (Turn() == PlayerTurn::player_1 && State() == PlayerState::OnPop && Rules().isPlaying) {
            SweepHalf(1);
        } else {
            // The dice are rolling or the computer has the turn, so time just runs on.
            toy.Step(1);
        }
    }
    // Comes before the ASSERT, which would return from the test and leave the static event
    // pointing at dead locals.
    PopItDiceController::OnCompleteGame.Remove(onEnd);
    ASSERT_TRUE(ended);
    // The dice decide who wins, so either outcome is accepted and the rest follows the matching
    // screen.
    const char* screen = won ? "DuelCanvas/EndPanel/Win" : "DuelCanvas/EndPanel/Lose";
    toy.Step(1);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_FALSE(Dice2()._dice_1->Owner().ActiveSelf());
    EXPECT_FALSE(Active("DuelCanvas/EndPanel/Win"));
    EXPECT_FALSE(Active("DuelCanvas/EndPanel/Lose"));
    toy.StepSeconds(Hud().timeSwitchHud * 1.5f);
    EXPECT_FALSE(Active(screen)) << "not while the panel fades in";
    // Now 2.5 times timeSwitchHud after the end, so the screen has to appear somewhere between 1.5
    // and 2.5 times.
    toy.StepSeconds(Hud().timeSwitchHud);
    EXPECT_TRUE(Active(screen));
    EXPECT_FALSE(Active(won ? "DuelCanvas/EndPanel/Lose" : "DuelCanvas/EndPanel/Win"));
    EXPECT_EQ((won ? Hud().txt_Win : Hud().txt_Lose)->GetText(), won ? "You win!" : "The computer wins");

    ASSERT_TRUE(toy.Click(std::string(screen) + "/Card/ButtonReplay"));
    toy.StepSeconds(Hud().timeSwitchHud + 0.1f);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->Owner().Name(), "Board_" + board);
    EXPECT_EQ(Rules()._currentType, GameType::Computer);
    EXPECT_TRUE(Rules().isPlaying);
    EXPECT_EQ(Hud()._fill_health_Player1->FillAmount(), 0.0f);
    EXPECT_EQ(Hud()._fill_health_Player2->FillAmount(), 0.0f);
    EXPECT_EQ(Hud().txt_NumberDice->GetTransform().LocalScale(), tb::Vector3::zero());
    // However many games were played, each listener is subscribed once.
    EXPECT_EQ(DiceController::OnRoleComplete.EntryCount(), 2u);
    // The test's own callback is already removed, so it is not one of the two.
    EXPECT_EQ(PopItDiceController::OnCompleteGame.EntryCount(), 2u);
    EXPECT_EQ(PopItDiceController::OnHealth_Player1_Change.EntryCount(), 1u);
}

TEST_F(DuelTest, InDualModeTheEndScreenNamesTheWinner) {
    Load();
    Start(GameType::Dual);
    // Pops half 2 directly during player 1's turn, so the winner must follow from whose half is
    // finished and not from whose turn it is.
    for (const auto& b : Half(2).bubbleChess) b->OnBubble("player_2");
    toy.StepSeconds(0.25f + 2.0f * Hud().timeSwitchHud + 0.1f);
    EXPECT_TRUE(Active("DuelCanvas/EndPanel/Win"));
    EXPECT_EQ(Hud().txt_Win->GetText(), "Player 2 wins!");
}

TEST_F(DuelTest, BackDuringAGameRemovesTheBoardAndTheDiceAndAThrowInFlightNeverReports) {
    Load();
    toy.Click(kNext);
    Start(GameType::Dual);
    toy.Tap(kStrip);
    ASSERT_TRUE(toy.Click(kBack));
    toy.StepSeconds(0.4f);
    EXPECT_EQ(Board(), nullptr);
    // Looked up by name too, so the board object itself must be gone and not just the controller's
    // reference to it.
    EXPECT_EQ(tb::FindObject("Board_Pebble"), nullptr);
    EXPECT_FALSE(Rules().isPlaying);
    EXPECT_FALSE(Dice2()._dice_1->Owner().ActiveSelf());
    EXPECT_TRUE(Active("DuelCanvas/ModePanel"));
    EXPECT_FALSE(Active("DuelCanvas/PlayPanel"));
    EXPECT_TRUE(Hud()._hudGameMode->Interactable());
    EXPECT_EQ(Hud()._boardData._name, "Pebble");
    // Gives a throw that was still watched time to settle and show its number.
    // DiceController::OnHide prevents that by setting isRoleComplete, which makes Update return
    // before it looks at the dice.
    toy.StepSeconds(3.0f);
    EXPECT_EQ(Hud().txt_NumberDice->GetTransform().LocalScale(), tb::Vector3::zero());
}

TEST_F(DuelTest, NextAndPreviousStepThroughTheBoardsAndWrapRound) {
    Load();
    const auto& datas = Hud().datas->datas;
    // With two boards, next and previous would lead to the same one and the directions could not
    // be told apart.
    ASSERT_GE(datas.size(), 3u);
    std::vector<std::string> seen;
    for (size_t i = 0; i < datas.size(); ++i) {
        // Read before the click, so entry i belongs to board i and the loop's last click is the
        // one that wraps: with three boards, 0, 1 and 2 are recorded and the third click returns
        // to 0.
        seen.push_back(Hud().txt_BoardName->GetText());
        toy.Click(kNext);
    }
    EXPECT_EQ(Hud().currentNumber, 0) << "past the last board comes the first";
    toy.Click(kPrevious);
    EXPECT_EQ(Hud().currentNumber, static_cast<int>(datas.size()) - 1) << "before the first comes the last";
    EXPECT_EQ(Hud()._iconGamePlay->GetSprite(), datas.back()._spriteIcon);
    EXPECT_EQ(Hud().txt_BoardName->GetText(), datas.back()._name);
    for (size_t i = 0; i < datas.size(); ++i) EXPECT_EQ(seen[i], datas[i]._name);
}

// One row registers a catalogue without boards, the other an object that lacks the catalogue
// component; both must log an error and leave the buttons dead.
TEST(DuelCatalogue, AnEmptyOrBrokenCatalogueSwitchesTheModeButtonsOffInsteadOfCrashing) {
    const std::vector<std::pair<const char*, tb::TemplateFactory>> rows = {
        {"empty",
         [](tb::Transform* parent) {
             tb::SceneObject* o = tb::SceneObject::Create("BoardData", parent);
             o->AddComponent<BoardScriptObject>();
             return o;
         }},
        {"not a catalogue",
         [](tb::Transform* parent) { return tb::SceneObject::Create("BoardData", parent); }},
    };
    for (const auto& [what, factory] : rows) {
        toykit::ToySceneHarness toy;
        tb::ScopedLogCapture log;
        // Registering after BuildScene makes this factory the last one set for the path. The
        // init-capture is needed because C++17 lambdas cannot capture a structured binding
        // directly.
        toy.Load("Game_PopItDice", [factory = factory](tb::Scene& scene) {
            BuildScene(scene);
            tb::Resources::Register(BoardScriptObject::kResourcePath, factory);
        });
        EXPECT_GE(log.Count(tb::LogLevel::Error, "catalogue"), 1u) << what;
        EXPECT_FALSE(toy.Click(kDual)) << what;
        EXPECT_FALSE(toy.Click(kNext)) << what;
        toy.Step(2);
        EXPECT_FALSE(PopItDiceController::Instance()->isPlaying) << what;
    }
}

// Every class-wide event, and how many live handlers it holds.
std::vector<size_t> EntryCounts() {
    // The order matters to the callers, which compare with literal lists: roll complete, game
    // complete, then the health of players 1 and 2.
    return {DiceController::OnRoleComplete.EntryCount(), PopItDiceController::OnCompleteGame.EntryCount(),
            PopItDiceController::OnHealth_Player1_Change.EntryCount(),
            PopItDiceController::OnHealth_Player2_Change.EntryCount()};
}

TEST_F(DuelTest, LeavingTheSceneLeavesNoHandlerBehindAndASecondVisitPlaysAsTheFirst) {
    Load();
    Start(GameType::Computer);
    toy.Tap(kStrip);
    const std::vector<size_t> during = EntryCounts();
    EXPECT_EQ(during, (std::vector<size_t>{2, 2, 1, 1}));

    // The events are static and outlive the scene, so unloading it does not clear them; the
    // components have to take their handlers off.
    toy.Load("Elsewhere", [](tb::Scene&) { tb::SceneObject::Create("Nothing"); });
    EXPECT_EQ(EntryCounts(), (std::vector<size_t>{0, 0, 0, 0})) << "removed on leaving, not merely dead";

    Load();
    Start(GameType::Computer);
    toy.Tap(kStrip);
    EXPECT_EQ(EntryCounts(), during);
    ASSERT_GE(WaitFor([this] { return State() == PlayerState::OnPop; }, 6.0f), 0.0f);
    toy.Step(2);
    // Shows that the second visit's handlers reach the second visit's HUD, which matching counts
    // alone would not prove.
    EXPECT_EQ(Hud().txt_NumberDice->GetText(), std::to_string(Rules().m_NumberDice));
    EXPECT_GT(Hud().txt_NumberDice->GetTransform().LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace Game_PopItDice
