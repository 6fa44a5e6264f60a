/*
 * Plays the toy through its real scene with a simulated pointer. A test loads a seeded board,
 * finds plugs and their sockets through the controller's spawnedObjects, then presses, drags and
 * releases at screen points worked out from world positions. Most checks read the controller's
 * counts and the plug's own state after enough steps for tweens and routines to finish. Covered
 * are dealing, cable motion, seating and pulling out, the change of boards, the settings switches
 * and boards with parts left out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Text.h"
#include "toys/Plug/CableComponent.h"
#include "toys/Plug/GameController.h"
#include "toys/Plug/PlugKinds.h"
#include "toys/Plug/Scene.h"
#include "toys/Plug/Socket.h"
#include "toys/Plug/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Plug {
namespace {

using tb::Vector2;
using tb::Vector3;

// GoogleTest builds a new fixture for each test, so each starts with its own harness. Load has to
// come before the helpers, as they go through the controller that the scene creates.
class PlugTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy{{.seed = 3}};

    void Load(BoardOptions options = {}, uint32_t seed = 3) {
        toy.Load("Plug", [options, seed](tb::Scene&) {
            // Seeding inside the build callback, right before the board is built, ties the deal to
            // `seed` rather than to random numbers drawn earlier.
            tb::Random::InitState(seed);
            BuildBoard(options);
        });
    }
    GameController& Game() { return *GameController::Instance(); }
    std::vector<CableComponent*> Plugs() {
        std::vector<CableComponent*> plugs;
        // Each pair adds its socket and then its plug, so the plugs come back in pair order and
        // index i matches template i.
        for (const auto& o : Game().spawnedObjects) {
            if (o) {
                if (auto* c = o->GetComponent<CableComponent>()) plugs.push_back(c);
            }
        }
        return plugs;
    }
    tb::SceneObject* SocketOf(const CableComponent& plug) {
        for (const auto& o : Game().spawnedObjects) {
            // A socket is recognised by its object's name, compared with the first name the plug
            // lists. The result is null when that socket is not on the board.
            if (o && o->GetComponent<Socket>() && o->Name() == plug.nameTrig.front()) return o.Get();
        }
        return nullptr;
    }
    tb::SceneObject* OtherSocket(const CableComponent& plug) {
        for (const auto& o : Game().spawnedObjects) {
            if (o && o->GetComponent<Socket>() && o->Name() != plug.nameTrig.front()) return o.Get();
        }
        return nullptr;
    }
    Vector2 Grip(const CableComponent& plug) {
        // The plug's origin is at the root of its pins, so the press is aimed at the body instead.
        // The body lies above the origin while the plug hangs, and on the -X side once the first
        // grab has turned it to the strip.
        const Vector3 lift = plug.firstRotate ? Vector3(-0.1f, 0.0f, 0.0f) : Vector3(0.0f, 0.12f, 0.0f);
        return toy.ScreenPointOf(plug.GetTransform().Position() + lift);
    }
    // Presses the plug and carries it to just before `socket`, held there; Release lets go.
    // In `steps` moves: one goes straight there without passing any other socket on the way.
    void CarryTo(CableComponent& plug, const tb::SceneObject& socket, int steps = 10) {
        // Taken before the press, because Grip answers differently once firstRotate is set.
        const Vector2 from = Grip(plug);
        // The target is 0.45 short of the socket on the side its face looks to, so the plug's
        // forward ray has to cover the rest.
        const Vector2 to = toy.ScreenPointOf(socket.GetTransform().Position() + Vector3(-0.45f, 0.0f, 0.0f));
        toy.PressAt(from);
        for (int i = 1; i <= steps; ++i) toy.DragTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    }
    void Seat(CableComponent& plug) {
        CarryTo(plug, *SocketOf(plug));
        toy.Release();
        // Gives the game two steps after the release before a test reads the result.
        toy.Step(2);
    }
    std::string Counter() { return Game().PointTxT->GetText(); }
};

// Four set-ups times eight seeds make 32 boards. The sizes seen are collected over all of them, so
// the last check needs the seeds together to produce each count.
TEST_F(PlugTest, BoardsDealTwoToFivePairsOfTheFirstTemplatesIntoDistinctSlots) {
    struct Case {
        BoardOptions options;
        bool right;
        size_t maxPairs;
    };
    const Case cases[] = {
        {{}, false, 5},
        {{}, true, 5},
        {{.slots = 3}, false, 3},     // fewer slots than pairs asked for: capped, and the board ends
        {{.templates = 2}, true, 2},  // fewer templates
    };
    std::set<size_t> counts;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " slots " << c.options.slots << " templates "
                         << c.options.templates << (c.right ? " right" : " left"));
            Load(c.options, seed);
            if (c.right) {
                // Sets the side by hand and deals again without the sweep. Only the plugs' places
                // then shift by 22, while the strip and its sockets stay where they were.
                Game().right = true;
                Game().ResetGame();
                toy.Step();
            }
            const std::vector<CableComponent*> plugs = Plugs();
            ASSERT_GE(plugs.size(), std::min<size_t>(2, c.maxPairs));
            ASSERT_LE(plugs.size(), c.maxPairs);
            EXPECT_EQ(Game().pointReq, static_cast<int>(plugs.size()));
            counts.insert(plugs.size());
            std::set<float> slotsTaken;
            for (size_t i = 0; i < plugs.size(); ++i) {
                // Pair i is the i-th kind, with its own socket on the strip.
                EXPECT_EQ(plugs[i]->Owner().Name(), PlugKinds()[i].PlugName());
                ASSERT_NE(SocketOf(*plugs[i]), nullptr);
                const Vector3 at = plugs[i]->GetTransform().Position();
                // Slots differ in x, so as many distinct values as plugs means that no slot was
                // dealt twice.
                slotsTaken.insert(at.x);
                // Plugs hang at their slot, on the board's side.
                const float slotX = at.x - (c.right ? GameController::kSideOffset : 0.0f);
                EXPECT_GT(slotX, 0.0f);
                EXPECT_LT(slotX, 1.8f);
                // Sockets travel with the strip, which is on the left until a board is swept.
                EXPECT_NEAR(SocketOf(*plugs[i])->GetTransform().Position().x, 1.985f, 1e-3f);
            }
            EXPECT_EQ(slotsTaken.size(), plugs.size());
        }
    }
    // Every count from two to five turns up over the seeds.
    EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4, 5}));
}

TEST_F(PlugTest, TheCableIsStillBeforeTheFirstGrabAndSagsAfterWithinItsLength) {
    Load();
    CableComponent& plug = *Plugs().front();
    const std::vector<Vector3> straight = plug.line->Positions();
    toy.StepSeconds(1.0f);
    // Compared exactly: before the first grab the simulation must not move a single point.
    EXPECT_EQ(plug.line->Positions(), straight);
    // Straight from the plug to its outlet.
    const Vector3 a = straight.front(), b = straight.back();
    for (const Vector3& p : straight) {
        // The cross product with a unit vector gives the point's distance from the line between
        // the two ends.
        EXPECT_LT(Vector3::Cross(p - a, (b - a).Normalized()).Magnitude(), 1e-4f);
    }

    // Grabbed and let go where it hung: the cable falls into a sag and keeps its length.
    toy.PressAt(Grip(plug));
    toy.Release();
    toy.StepSeconds(2.0f);
    const float rest = plug.SegmentLength();
    float sag = 0.0f;
    for (size_t i = 0; i + 1 < plug.points.size(); ++i) {
        const Vector3 p = plug.points[i].position, q = plug.points[i + 1].position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
        // The constraints are relaxed over a limited number of passes, so segments come near their
        // rest length without meeting it exactly; 5 percent is allowed.
        EXPECT_NEAR(Vector3::Distance(p, q), rest, 0.05f * rest) << "segment " << i;
    }
    const Vector3 ends = plug.points.back().position - plug.points.front().position;
    for (const CableParticle& p : plug.points) {
        // Measures the largest distance of a particle from the straight line between the cable's
        // ends, which a taut cable would keep near 0.
        sag = std::max(
            sag, Vector3::Cross(p.position - plug.points.front().position, ends.Normalized()).Magnitude());
    }
    EXPECT_GT(sag, 0.02f);
    EXPECT_EQ(plug.line->Positions().back(), plug.points.back().position);
}

TEST_F(PlugTest, APlugSnapsOnlyIntoASocketItListsAndIsHeldWithinItsHeights) {
    Load();
    CableComponent& plug = *Plugs().front();
    tb::SceneObject* other = OtherSocket(plug);
    ASSERT_NE(other, nullptr);
    // A single move, so that the plug cannot pass its own socket on the way and snap in there.
    CarryTo(plug, *other, 1);
    toy.Step(5);
    EXPECT_FALSE(plug.pluged);
    EXPECT_EQ(Game().point, 0);
    // Up past the top of the board and down past the shelf: the plug stops at the heights it may reach.
    toy.DragTo(toy.ScreenPointOf(Vector3(1.0f, 4.0f, 0.0f)));
    EXPECT_FLOAT_EQ(plug.GetTransform().Position().y, CableComponent::kMaxDragY);
    toy.DragTo(toy.ScreenPointOf(Vector3(1.0f, -2.0f, 0.0f)));
    EXPECT_FLOAT_EQ(plug.GetTransform().Position().y, CableComponent::kMinDragY);
    toy.Release();

    Seat(plug);
    EXPECT_TRUE(plug.pluged);
    EXPECT_EQ(Counter(), "1");
    const Vector3 seat = SocketOf(plug)->GetTransform().Position();
    // On the left board the side offset is 0, so the seat's x is the plain PosXPlugIn.
    EXPECT_NEAR(plug.GetTransform().Position().x, plug.PosXPlugIn, 1e-4f);
    EXPECT_NEAR(plug.GetTransform().Position().y, seat.y, 1e-4f);
    // A taken socket switches its collider off, so another plug's ray has nothing to find there.
    EXPECT_FALSE(SocketOf(plug)->GetComponent<Socket>()->col->Enabled());
}

TEST_F(PlugTest, SeatPullAndSeatCountsOnceAndThePullingPressDoesNotDrag) {
    Load();
    std::vector<CableComponent*> plugs = Plugs();
    ASSERT_GE(plugs.size(), 2u);
    CableComponent& plug = *plugs.front();
    Seat(plug);
    ASSERT_EQ(Game().point, 1);
    // A press pulls it out; dragging on with the same press moves nothing.
    toy.PressAt(Grip(plug));
    EXPECT_FALSE(plug.pluged);
    EXPECT_EQ(Game().point, 0);
    EXPECT_EQ(Counter(), "0");
    // The extra 0.05 s lets the 0.35 s pull-out end before the position is read.
    toy.StepSeconds(CableComponent::kPullOutSeconds + 0.05f);
    const Vector3 out = plug.GetTransform().Position();
    EXPECT_NEAR(out.y, SocketOf(plug)->GetTransform().Position().y - CableComponent::kPullOutDrop, 1e-3f);
    toy.DragTo(toy.ScreenPointOf(Vector3(0.5f, 1.0f, 0.0f)));
    // Exact equality, since the press that pulled the plug out must not turn into a drag, however
    // far the pointer goes.
    EXPECT_EQ(plug.GetTransform().Position(), out);
    toy.Release();
    EXPECT_FALSE(plug.isPluging);
    EXPECT_TRUE(SocketOf(plug)->GetComponent<Socket>()->col->Enabled());

    Seat(plug);
    // The score went 1, 0, 1. Seating the same plug again must give back the point it lost and not
    // add a second one.
    EXPECT_EQ(Game().point, 1);
    EXPECT_EQ(Game().pointCurrent, 1);
}

TEST_F(PlugTest, TwoPairsBringANewBoardOnTheOtherSideWhereSeatsStayOnTheBoard) {
    // At least two pairs are asked for and two slots cap them, so this board has exactly two
    // whatever the seed.
    Load({.slots = 2});
    ASSERT_EQ(Plugs().size(), 2u);
    // References to the outlets are kept from before the change, since the plugs that lead to them
    // will be destroyed.
    std::vector<tb::Ref<tb::Transform>> oldOutlets;
    for (CableComponent* plug : Plugs()) oldOutlets.push_back(plug->endPoint);
    for (CableComponent* plug : Plugs()) Seat(*plug);
    EXPECT_EQ(Game().point, 2);
    EXPECT_TRUE(Game().EndingBoard());
    // 1.6 s covers both pauses of 0.75 s, so the new board is dealt, but the 2 s pan is still
    // running. The wait further down lets it finish.
    toy.StepSeconds(2.0f * GameController::kEndPause + 0.1f);
    EXPECT_FALSE(Game().EndingBoard());
    EXPECT_EQ(Game().Boards(), 2);
    EXPECT_TRUE(Game().right);
    EXPECT_EQ(Game().pointCurrent, 0);
    // The score survives the change of board; only the board's own count went back to 0.
    EXPECT_EQ(Counter(), "2");
    toy.StepSeconds(GameController::kPanSeconds);
    EXPECT_NEAR(tb::Camera::Main()->GetTransform().Position().x, GameController::kSideOffset, 1e-3f);
    // The old board's objects are gone, outlets with their plugs.
    for (const auto& outlet : oldOutlets) EXPECT_FALSE(outlet);

    // On the right a seated plug sits in its socket there, not back on the left.
    toy.StepSeconds(0.2f);
    CableComponent& plug = *Plugs().front();
    EXPECT_GT(plug.GetTransform().Position().x, GameController::kSideOffset);
    Seat(plug);
    ASSERT_TRUE(plug.pluged);
    EXPECT_NEAR(plug.GetTransform().Position().x, plug.PosXPlugIn + GameController::kSideOffset, 1e-4f);
    toy.PressAt(Grip(plug));
    toy.StepSeconds(CableComponent::kPullOutSeconds + 0.05f);
    toy.Release();
    // Pulling out lowers the plug without moving it sideways, so it has to keep the right side's
    // seat x.
    EXPECT_NEAR(plug.GetTransform().Position().x, plug.PosXPlugIn + GameController::kSideOffset, 1e-4f);
}

TEST_F(PlugTest, WithTheSoundOffNothingPlaysAndTheTapsFollowTheVibrationSwitch) {
    toy.Settings()->SetIsSoundOn(false);
    toy.Settings()->SetIsVibration(false);
    Load();
    CableComponent& plug = *Plugs().front();
    Seat(plug);
    toy.Tap(Grip(plug));
    toy.Step(30);
    // The score is back at 0, so the plug did go in and out and the silence is not from a missed
    // press.
    EXPECT_EQ(Game().point, 0);
    EXPECT_EQ(toy.OneShotCount(), 0u);
    EXPECT_EQ(toy.HapticTapCount(), 0u);

    toy.Settings()->SetIsSoundOn(true);
    toy.Settings()->SetIsVibration(true);
    Seat(plug);
    toy.Tap(Grip(plug));
    toy.Step(30);
    // One sound for going in and one for coming out, but a single tap, as only plugging in gives
    // haptic feedback. Both counters were still at 0 after the silent round.
    EXPECT_EQ(toy.OneShotCount(), 2u);
    EXPECT_EQ(toy.HapticTapCount(), 1u);
}

TEST_F(PlugTest, PlugInWithoutALiveFreeSocketAndCoincidentParticlesDoNothing) {
    Load();
    CableComponent& plug = *Plugs().front();
    const std::string fits = plug.nameTrig.front();
    // No socket found yet.
    plug.s = nullptr;
    plug.PlugIn(fits);
    EXPECT_FALSE(plug.isPluging);
    // A socket that another plug has taken.
    plug.s = SocketOf(plug)->GetComponent<Socket>();
    // Marks the socket taken without seating a plug, which isolates the check on the socket's own
    // flag.
    plug.s->pluged = true;
    plug.PlugIn(fits);
    EXPECT_FALSE(plug.isPluging);
    plug.s->pluged = false;
    // A socket that has gone.
    tb::Destroy(SocketOf(plug));
    toy.Step();
    plug.PlugIn(fits);
    EXPECT_FALSE(plug.isPluging);
    EXPECT_EQ(Game().point, 0);

    CableParticle a, b;
    // Two points in one place have no direction between them, and normalising a zero difference
    // would divide by zero and spread NaN along the cable.
    a.position = a.oldPosition = b.position = b.oldPosition = Vector3(1, 1, 1);
    plug.SolveDistanceConstraint(a, b, 0.2f);
    EXPECT_EQ(a.position, Vector3(1, 1, 1));
    EXPECT_TRUE(std::isfinite(b.position.x));
}

TEST_F(PlugTest, WithoutTemplatesOrSoundsTheBoardIsEmptyAndTheToyRuns) {
    Load({.templates = 0, .sounds = false});
    EXPECT_TRUE(Plugs().empty());
    EXPECT_EQ(Game().pointReq, 0);
    toy.Drag({100.0f, 400.0f}, {400.0f, 600.0f}, 8);
    toy.StepSeconds(1.0f);
    // Nothing is needed and nothing is plugged in. That equality must not pass for a finished
    // board, or empty boards would follow one another without end.
    EXPECT_FALSE(Game().EndingBoard());

    // Sounds missing: plugs still seat, silently.
    Load({.sounds = false});
    Seat(*Plugs().front());
    EXPECT_EQ(Game().point, 1);
    // Seating with empty clip lists has to score as usual while no one-shot is played.
    EXPECT_EQ(toy.OneShotCount(), 0u);
}

// The tour's block as the driver plays it: two plugs lifted toward the strip, swinging.
TEST_F(PlugTest, TheTourLiftsHangingPlugsOntoTheirSwingingCables) {
    // The default options deal at least two pairs, so the tour finds plugs to lift.
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    int grabbed = 0;
    for (CableComponent* plug : Plugs()) grabbed += plug->firstRotate ? 1 : 0;
    EXPECT_GE(grabbed, 1);
}

TEST_F(PlugTest, ASecondControllerRemovesItselfAndTheFirstStaysTheInstance) {
    Load();
    // Remembered before the second controller exists, to compare with the instance afterwards.
    GameController* first = &Game();
    tb::SceneObject* extra = tb::SceneObject::Create("ExtraGame");
    extra->AddComponent<GameController>();
    toy.Step(2);
    EXPECT_EQ(GameController::Instance(), first);
    // Only the component goes; the object that carried it lives on and can still be asked.
    EXPECT_EQ(extra->GetComponent<GameController>(), nullptr);
}

}  // namespace
}  // namespace Plug
