// Every toy of the catalogue played at random, with its own buttons, for a minute and then for ten
// more: whatever it spawns must be destroyed or pooled, so the second count may not exceed the
// first. Counts are taken at a quiet moment (no finger down, animations run out, the duel back on
// its mode screen), where two visits of the same state must hold the same things.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/automation/AutomationDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "toys/GameAdd_Fluid/FluidSolver.h"
#include "toys/GameAdd_Fluid/Scene.h"
#include "toys/Game_20/Scene.h"
#include "toys/Game_58/Scene.h"
#include "toys/Game_63/Scene.h"
#include "toys/Game_64/FidgetPopController.h"
#include "toys/Game_64/PopCon.h"
#include "toys/Game_64/Scene.h"
#include "toys/Game_82/Scene.h"
#include "toys/Game_82/SquishyToysController.h"
#include "toys/Game_PopItDice/BoardChess.h"
#include "toys/Game_PopItDice/BubbleChess.h"
#include "toys/Game_PopItDice/DiceController.h"
#include "toys/Game_PopItDice/PlayerChess.h"
#include "toys/Game_PopItDice/PopItChessHud.h"
#include "toys/Game_PopItDice/PopItDiceController.h"
#include "toys/Game_PopItDice/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace toykit {
namespace {

using tb::Vector2;
using tb::Vector3;

// What a leak would make grow, by name.
using Census = std::map<std::string, size_t>;

// The seeded hand that plays a toy: its own generator, so the toy's draws stay its own.
class Player {
public:
    Player(ToySceneHarness& harness, uint32_t seed) : toy(harness), rng_(seed) {}

    ToySceneHarness& toy;
    int refusedClicks = 0;
    // What the play got through, by name ("clicks", "games ended" ...), so that a soak that never
    // reached a toy's deeper states shows up as a failure rather than as a quiet pass.
    std::map<std::string, int> tally;

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    bool Chance(float p) { return Between(0.0f, 1.0f) < p; }
    Vector2 AnyPoint() {
        const tb::EngineOptions& o = toy.Engine().Options();
        return {Between(1.0f, static_cast<float>(o.screenWidth) - 1.0f),
                Between(1.0f, static_cast<float>(o.screenHeight) - 1.0f)};
    }
    Vector2 Near(Vector2 p, float radius) {
        return p + Vector2(Between(-radius, radius), Between(-radius, radius));
    }

    // A rest of up to a second, so that animations also get to run to their end.
    void Idle() { toy.Step(1 + Below(60)); }
    // Pressed at `from`, dragged to `to` over a random number of frames, let go.
    void Stroke(Vector2 from, Vector2 to) { toy.Drag(from, to, 1 + Below(24)); }
    // Pressed, wandering around `at` for a while (a squeeze), let go.
    void Squeeze(Vector2 at, float wander) {
        toy.PressAt(at);
        const int frames = 1 + Below(90);
        for (int i = 0; i < frames; ++i) {
            if (Chance(0.5f)) {
                toy.DragTo(Near(at, wander));
            } else {
                toy.Step();
            }
        }
        toy.Release();
    }
    // Two fingers down one after the other, moving, then both lifted.
    void TwoFingers(Vector2 a, Vector2 b, float wander) {
        tb::InputSystem& input = toy.Engine().Input();
        input.FeedTouch(0, tb::TouchPhase::Began, a);
        toy.Step();
        input.FeedTouch(1, tb::TouchPhase::Began, b);
        toy.Step();
        const int frames = 1 + Below(60);
        for (int i = 0; i < frames; ++i) {
            a = Near(a, wander * 0.1f);
            b = Near(b, wander * 0.1f);
            input.FeedTouch(0, tb::TouchPhase::Moved, a);
            input.FeedTouch(1, tb::TouchPhase::Moved, b);
            toy.Step();
        }
        const int first = Below(2);
        input.FeedTouch(first, tb::TouchPhase::Ended, first == 0 ? a : b);
        toy.Step();
        input.FeedTouch(1 - first, tb::TouchPhase::Ended, first == 0 ? b : a);
        toy.Step();
    }
    // A button the toy always offers; one it refuses is counted, since the soak would then miss it.
    void Click(const std::string& path) {
        if (TryClick(path)) {
            ++tally["clicks"];
        } else {
            ++refusedClicks;
        }
    }
    // A click the driver is sure to take: one it refuses would stop it for the rest of the run.
    bool TryClick(const std::string& path) {
        tb::SceneObject* o = tb::FindObject(path);
        const tb::Button* button = o ? o->GetComponent<tb::Button>() : nullptr;
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
        return toy.Click(path);
    }
    template <class T>
    const T& OneOf(const std::vector<T>& options) {
        return options[static_cast<size_t>(Below(static_cast<int>(options.size())))];
    }

private:
    std::mt19937 rng_;
};

std::string Swatch(int k) {
    return "ToyCanvas/Swatches/Swatch_" + std::to_string(k) + "/Color";
}
int SwatchCount() {
    return static_cast<int>(ToyUi::SwatchColors().size());
}

Vector2 PointOf(ToySceneHarness& toy, const std::string& path) {
    tb::SceneObject* o = tb::FindObject(path);
    return o ? toy.ScreenPointOf(*o) : Vector2{};
}

// --- One row per toy: how it is loaded, one random action, and how it is brought to rest ---

struct SoakRow {
    const char* name;
    std::function<void(ToySceneHarness&)> load;
    std::function<void(Player&)> act;
    // Quiet, and in the same state each time it is counted (the duel: its mode screen).
    std::function<void(Player&)> rest;
    // Class-wide handler lists and the like the toy exposes.
    std::function<Census()> handlers;
    // Tallies of Player that must have moved, beyond "clicks".
    std::vector<std::string> milestones = {};
};

void PrintTo(const SoakRow& row, std::ostream* os) {
    *os << row.name;
}

void PlaySheet(Player& p) {
    auto bubble = [&p] {
        return PointOf(p.toy,
                       "Sheet/Bubble_" + std::to_string(p.Below(6)) + "_" + std::to_string(p.Below(6)));
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.toy.Tap(bubble());
            break;
        case 2:
            p.Stroke(bubble(), bubble());
            break;
        case 3:
            p.toy.Tap(p.AnyPoint());
            break;
        case 4:
            p.Click(Swatch(p.Below(SwatchCount())));
            break;
        default:
            p.Idle();
    }
}

void PlayBoard(Player& p) {
    static const std::vector<std::string> kShapes = {"Heart", "Star", "Circle", "Octopus"};
    auto bubble = [&p] {
        Game_64::FidgetPopController* board = Game_64::FidgetPopController::Instance();
        if (!board || board->poppops.empty()) return p.AnyPoint();
        const Game_64::PopCon* pop = p.OneOf(board->poppops).Get();
        return pop ? p.toy.ScreenPointOf(pop->Owner()) : p.AnyPoint();
    };
    switch (p.Below(8)) {
        case 0:
        case 1:
            p.toy.Tap(bubble());
            break;
        case 2:
        case 3:
            p.Stroke(bubble(), bubble());
            break;
        case 4:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 5:
            p.Click("ToyCanvas/Shapes/Shape_" + p.OneOf(kShapes));
            break;
        case 6:
            p.Click(Swatch(p.Below(SwatchCount())));
            break;
        default:
            p.Idle();
    }
}

void PlaySquishies(Player& p) {
    static const std::vector<std::string> kModels = {"Cat", "Peach", "Dumpling", "Star"};
    auto onSquishy = [&p](float dx) {
        Game_82::SquishyToysController* c = Game_82::SquishyToysController::Instance();
        tb::SceneObject* current = c ? c->_currentObj.Get() : nullptr;
        if (!current) return p.AnyPoint();
        return p.toy.ScreenPointOf(current->GetTransform().Position() + Vector3(dx, 0.0f, 0.0f));
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Squeeze(onSquishy(p.Between(-0.8f, 0.8f)), 40.0f);
            break;
        case 2:
            p.TwoFingers(onSquishy(-0.7f), onSquishy(0.7f), 300.0f);
            break;
        case 3:
            p.Squeeze(p.AnyPoint(), 80.0f);
            break;
        case 4:
            p.Click("ToyCanvas/Squishies/Button_" + p.OneOf(kModels));
            break;
        default:
            p.Idle();
    }
}

void PlayBall(Player& p) {
    static const std::vector<std::string> kSkins = {"Strawberry", "Mint", "Lavender", "Lemon"};
    const Vector2 centre = PointOf(p.toy, "Ball");
    switch (p.Below(7)) {
        case 0:
        case 1:
            p.Squeeze(p.Near(centre, 120.0f), 60.0f);
            break;
        case 2:
            p.Stroke(p.Near(centre, 100.0f), p.AnyPoint());
            break;
        case 3:
            p.TwoFingers(p.Near(centre, 100.0f), p.Near(centre, 100.0f), 200.0f);
            break;
        case 4:
            p.Click("ToyCanvas/Buttons/Spin");
            break;
        case 5:
            p.Click("ToyCanvas/Buttons/Skin_" + p.OneOf(kSkins));
            break;
        default:
            p.Idle();
    }
}

void PlaySlime(Player& p) {
    static const std::vector<std::string> kSlimes = {"Bubblegum", "Lagoon", "Matcha", "Galaxy"};
    auto onTop = [&p] {
        tb::SceneObject* slab = tb::FindObject("Dish/Slime");
        if (!slab) return p.AnyPoint();
        return p.toy.ScreenPointOf(
            slab->GetTransform().TransformPoint({p.Between(-0.8f, 0.8f), 0.2f, p.Between(-0.5f, 0.5f)}));
    };
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Squeeze(onTop(), 60.0f);
            break;
        case 2:
            p.TwoFingers(onTop(), onTop(), 200.0f);
            break;
        case 3:
            p.Stroke(onTop(), p.AnyPoint());
            break;
        case 4:
            p.Click("ToyCanvas/Slimes/Slime_" + p.OneOf(kSlimes));
            break;
        default:
            p.Idle();
    }
}

constexpr const char* kFluidMenu = "Canvas/FluidPanel/ButtonMenu";
constexpr const char* kFluidCard = "Canvas/FluidPanel/Card";

bool Shown(const char* path) {
    tb::SceneObject* o = tb::FindObject(path);
    return o && o->ActiveInHierarchy();
}

void PlayFluid(Player& p) {
    static const std::vector<std::string> kRows = {
        "ButtonBloom",   "ButtonShading", "ButtonColorfull", "ButtonPaused", "ButtonTransparent",
        "ButtonAutoHit", "ButtonColor",   "ButtonBurst",     "ButtonStart",  "ButtonMore"};
    switch (p.Below(6)) {
        case 0:
        case 1:
            p.Stroke(p.AnyPoint(), p.AnyPoint());
            break;
        case 2:
            p.toy.Tap(p.AnyPoint());
            break;
        case 3:
            if (!Shown(kFluidCard)) p.Click(kFluidMenu);
            p.Click(std::string(kFluidCard) + "/Rows/" + p.OneOf(kRows));
            if (p.Chance(0.5f)) p.Click(kFluidMenu);
            break;
        default:
            p.Idle();
    }
}

void RestFluid(Player& p) {
    // Frozen, the fluid would not be stepped at all while it is counted.
    if (GameAdd_Fluid::FluidSolver::paused_check) {
        if (!Shown(kFluidCard)) p.Click(kFluidMenu);
        p.Click(std::string(kFluidCard) + "/Rows/ButtonPaused");
    }
    if (Shown(kFluidCard)) p.Click(kFluidMenu);
    p.toy.StepSeconds(3.0f);
}

// --- The duel: whole games against the computer and between two players, replays and retreats ---

constexpr const char* kDuelMode = "DuelCanvas/ModePanel";
const std::vector<std::string> kDuelEnds = {"DuelCanvas/EndPanel/Win/Card", "DuelCanvas/EndPanel/Lose/Card"};

Game_PopItDice::PlayerChess* CurrentHalf(Game_PopItDice::PopItDiceController& rules) {
    Game_PopItDice::BoardChess* board = rules.CurrentBoard();
    if (!board) return nullptr;
    return rules._currentPlayerTurn == Game_PopItDice::PlayerTurn::player_1 ? board->_chess_1.Get()
                                                                            : board->_chess_2.Get();
}

void PlayDuel(Player& p) {
    using namespace Game_PopItDice;
    PopItDiceController* rules = PopItDiceController::Instance();
    PopItChessHud* hud = rules ? rules->_popItChessHud.Get() : nullptr;
    if (!hud) {
        p.toy.Step();
        return;
    }
    for (const std::string& end : kDuelEnds) {
        if (!Shown(end.c_str())) continue;
        // The end screen takes its buttons only once it has faded in.
        const bool replay = p.Chance(0.7f);
        if (p.TryClick(end + (replay ? "/ButtonReplay" : "/ButtonHome"))) {
            ++p.tally["games ended"];
            ++p.tally[replay ? "replays" : "homes"];
        } else {
            p.toy.Step(5);
        }
        return;
    }
    const tb::CanvasGroup* mode = hud->_hudGameMode.Get();
    if (Shown(kDuelMode) && mode && mode->Interactable()) {
        switch (p.Below(5)) {
            case 0:
                p.Click(std::string(kDuelMode) + "/BoardCard/Next");
                break;
            case 1:
                p.Click(std::string(kDuelMode) + "/BoardCard/Previous");
                break;
            case 2:
                p.Click(std::string(kDuelMode) + "/ButtonDual");
                ++p.tally["Dual games"];
                break;
            default:
                p.Click(std::string(kDuelMode) + "/ButtonComputer");
                ++p.tally["Computer games"];
                break;
        }
        return;
    }
    if (!rules->isPlaying || rules->IsComputerTurn()) {
        // Fades, dice in flight and the computer's own turn; a finger on the screen changes nothing.
        if (p.Chance(0.1f)) {
            p.toy.Tap(p.AnyPoint());
        } else {
            p.toy.Step(1 + p.Below(20));
        }
        return;
    }
    PlayerChess* half = CurrentHalf(*rules);
    switch (rules->_currentStatePlayer) {
        case PlayerState::OnRole:
            if (p.Chance(0.03f)) {
                // About one game in four is left half played; the button waits for its panel to
                // fade in.
                if (p.TryClick("DuelCanvas/PlayPanel/ButtonBack")) ++p.tally["retreats"];
            } else if (p.Chance(0.15f)) {
                p.Squeeze(p.AnyPoint(), 30.0f);  // held too long: no throw
            } else {
                p.toy.Tap({270.0f, p.Between(300.0f, 700.0f)});
            }
            break;
        case PlayerState::OnPop: {
            if (!half) break;
            std::vector<Vector2> up;
            for (const auto& b : half->bubbleChess) {
                if (b && !b->isChanged) up.push_back(p.toy.ScreenPointOf(b->Owner()));
            }
            if (up.empty() || p.Chance(0.2f)) {
                p.toy.Tap(p.AnyPoint());
                break;
            }
            // A sweep over the bubbles still up, in a random order.
            std::vector<Vector2> path;
            const int count = 1 + p.Below(static_cast<int>(up.size()));
            for (int i = 0; i < count; ++i) path.push_back(p.OneOf(up));
            p.toy.PressAt(path.front());
            for (size_t i = 1; i < path.size(); ++i) p.toy.DragTo(path[i]);
            p.toy.Release();
            break;
        }
        default:
            p.toy.Step();
    }
}

void RestDuel(Player& p) {
    using namespace Game_PopItDice;
    PopItDiceController* rules = PopItDiceController::Instance();
    PopItChessHud* hud = rules ? rules->_popItChessHud.Get() : nullptr;
    ASSERT_NE(hud, nullptr);
    // Back to the mode screen by whichever way the screen offers.
    for (int guard = 0; guard < 600 && !(Shown(kDuelMode) && hud->_hudGameMode->Interactable()); ++guard) {
        bool clicked = p.TryClick("DuelCanvas/PlayPanel/ButtonBack");
        for (const std::string& end : kDuelEnds) {
            if (!clicked) clicked = p.TryClick(end + "/ButtonHome");
        }
        if (!clicked) p.toy.Step(5);
    }
    ASSERT_TRUE(Shown(kDuelMode));
    p.toy.StepSeconds(3.0f);
}

Census DuelHandlers() {
    using namespace Game_PopItDice;
    return {{"OnRoleComplete entries", DiceController::OnRoleComplete.EntryCount()},
            {"OnCompleteGame entries", PopItDiceController::OnCompleteGame.EntryCount()},
            {"OnHealth_Player1_Change entries", PopItDiceController::OnHealth_Player1_Change.EntryCount()},
            {"OnHealth_Player2_Change entries", PopItDiceController::OnHealth_Player2_Change.EntryCount()}};
}

void RestQuietly(Player& p) {
    p.toy.StepSeconds(3.0f);
}

const SoakRow kRows[] = {
    {"Game_63",
     [](ToySceneHarness& t) { t.Load("Game_63", [](tb::Scene&) { Game_63::BuildSheet({}); }); },
     PlaySheet,
     RestQuietly,
     {}},
    {"Game_64",
     [](ToySceneHarness& t) { t.Load("Game_64", [](tb::Scene&) { Game_64::BuildBoard({}); }); },
     PlayBoard,
     RestQuietly,
     {}},
    {"Game_82",
     [](ToySceneHarness& t) {
         t.Load("Game_82", [](tb::Scene&) { Game_82::BuildSquishies({.subdivisions = 2}); });
     },
     PlaySquishies,
     RestQuietly,
     {}},
    {"Game_58",
     [](ToySceneHarness& t) {
         t.Load("Game_58",
                [](tb::Scene&) { Game_58::BuildBall({.longitudeSegments = 32, .latitudeSegments = 16}); });
     },
     PlayBall,
     RestQuietly,
     {}},
    {"Game_20",
     [](ToySceneHarness& t) {
         t.Load("Game_20", [](tb::Scene&) { Game_20::BuildSlime({.spacing = 0.2f}); });
     },
     PlaySlime,
     RestQuietly,
     {}},
    {"GameAdd_Fluid",
     [](ToySceneHarness& t) { t.Load("GameAdd_Fluid", GameAdd_Fluid::BuildScene); },
     PlayFluid,
     RestFluid,
     {}},
    {"Game_PopItDice",
     [](ToySceneHarness& t) { t.Load("Game_PopItDice", Game_PopItDice::BuildScene); },
     PlayDuel,
     RestDuel,
     DuelHandlers,
     {"Computer games", "Dual games", "games ended", "replays", "homes", "retreats"}},
};

// --- The count and the test ---

Census Count(ToySceneHarness& toy, const SoakRow& row) {
    Census census;
    census["live objects"] = tb::LiveObjectCount();
    size_t sceneObjects = 0;
    size_t listeners = 0;
    for (tb::Scene* scene : toy.Engine().Scenes().LoadedScenes()) {
        sceneObjects += scene->ObjectCount();
        // Hidden panels included: a listener wired again on every game would pile up there too.
        for (tb::SceneObject* o : scene->AllObjects()) {
            for (tb::Button* b : o->GetComponents<tb::Button>()) {
                listeners +=
                    static_cast<size_t>(b->onClick.PersistentListenerCount() + b->onClick.ListenerCount());
            }
        }
    }
    census["scene objects"] = sceneObjects;
    census["button listeners"] = listeners;
    census["routines"] = toy.Engine().Routines().Count();
    census["timed calls"] = toy.Engine().Calls().Count();
    if (const tb::TweenSystem* tweens = tb::TweenSystem::Find()) census["tweens"] = tweens->ActiveCount();
    if (tb::AudioSystem* audio = tb::AudioSystem::Current()) {
        census["voices"] = static_cast<size_t>(audio->GetMixer().ActiveVoiceCount());
    }
    if (row.handlers) census.merge(row.handlers());
    return census;
}

// The fluid's display switches are shared by every fluid; the soak flips them at random.
class FluidSwitches {
public:
    FluidSwitches()
        : back_(GameAdd_Fluid::FluidSolver::BACK_COLOR),
          flags_{GameAdd_Fluid::FluidSolver::shading_enable,     GameAdd_Fluid::FluidSolver::colorful_enable,
                 GameAdd_Fluid::FluidSolver::paused_check,       GameAdd_Fluid::FluidSolver::bloom_enabled,
                 GameAdd_Fluid::FluidSolver::transparent_enable, GameAdd_Fluid::FluidSolver::autohit_enable} {
    }
    ~FluidSwitches() {
        using GameAdd_Fluid::FluidSolver;
        FluidSolver::BACK_COLOR = back_;
        FluidSolver::shading_enable = flags_[0];
        FluidSolver::colorful_enable = flags_[1];
        FluidSolver::paused_check = flags_[2];
        FluidSolver::bloom_enabled = flags_[3];
        FluidSolver::transparent_enable = flags_[4];
        FluidSolver::autohit_enable = flags_[5];
    }
    FluidSwitches(const FluidSwitches&) = delete;
    FluidSwitches& operator=(const FluidSwitches&) = delete;

private:
    tb::Color back_;
    bool flags_[6];
};

constexpr float kWarmUpSeconds = 60.0f;
constexpr float kSoakSeconds = 600.0f;

class ToySoak : public ::testing::TestWithParam<SoakRow> {};

TEST_P(ToySoak, TenMinutesOfPlayHoldNoMoreThanTheFirstMinute) {
    const SoakRow& row = GetParam();
    const FluidSwitches switches;
    ToySceneHarness toy({.seed = 7});
    row.load(toy);
    Player player(toy, 2024);
    auto playFor = [&](float seconds) {
        const float end = tb::Time::time() + seconds;
        while (tb::Time::time() < end && !::testing::Test::HasFatalFailure()) {
            row.act(player);
            // A failed step stops the driver, and every later gesture would then take no time.
            ASSERT_FALSE(toy.Engine().Automation()->Failed()) << toy.Engine().Automation()->Error();
        }
        row.rest(player);
    };

    playFor(kWarmUpSeconds);
    const Census warm = Count(toy, row);
    playFor(kSoakSeconds);
    const Census later = Count(toy, row);

    EXPECT_EQ(player.refusedClicks, 0) << "buttons the toy should always take were refused";
    std::vector<std::string> milestones = row.milestones;
    milestones.push_back("clicks");
    for (const std::string& what : milestones)
        EXPECT_GT(player.tally[what], 0) << "the play never got to " << what;
    ASSERT_EQ(warm.size(), later.size());
    for (const auto& [what, count] : warm) {
        EXPECT_LE(later.at(what), count) << what << " grew over " << kSoakSeconds << " s of play";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ToySoak, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<SoakRow>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace toykit
