/*
 * Plays the clinic with simulated touches and frame steps, and checks what the controller, the
 * tools and the props report. One turn of play is `StartCase`, `WorkCase`, `WaitForNext`, in that
 * order: the first leaves a case active with its tool ready, the second needs both, and the third
 * waits until the next button can be pressed again. Waits are loops with a step limit, so a toy
 * that hangs fails an assertion instead of stalling the run. Each test begins with a freshly
 * loaded clinic, and some load another over it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_10/ButtonHold.h"
#include "toys/Game_10/GamePlay_1.h"
#include "toys/Game_10/Scene.h"
#include "toys/Game_10/SwitchButton.h"
#include "toys/Game_10/SwitchButton3D.h"
#include "toys/Game_10/TeethController.h"
#include "toys/Game_10/Teeth_Case_1.h"
#include "toys/Game_10/Teeth_Case_3.h"
#include "toys/Game_10/ToolBase.h"
#include "toys/Game_10/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_10 {
namespace {

using tb::Vector2;
using tb::Vector3;
namespace Props = Quenlo::GameAdd::Game_10;

// Counts the physics steps.
class StepCounter : public tb::Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class TeethTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { Load({}); }
    void Load(ClinicOptions options) {
        toy.Load("Game_10", [options](tb::Scene&) { BuildClinic(options); });
    }
    // Looked up on each call, so it still finds the right controller after a second `Load`.
    TeethController& Teeth() { return *tb::FindObjectOfType<TeethController>(); }
    ToolBase& Tools() { return *ToolBase::Instance(); }
    template <class T>
    T& Prop(const std::string& path) {
        // The path and the component must both exist, as neither lookup is checked for null.
        return *tb::FindObject(path)->GetComponent<T>();
    }
    Vector2 PointOf(const std::string& path) { return toy.ScreenPointOf(path); }

    // Presses the next button and waits for the case's tool to be ready.
    void StartCase() {
        ASSERT_TRUE(toy.Click("Game_10Ui/Next"));
        // A failed ASSERT here leaves only this helper; the test that called it runs on.
        for (int k = 0; k < 240 && !Tools().IsInteractive(); ++k) toy.Step();
        ASSERT_TRUE(Tools().IsInteractive());
    }
    // Looks two levels below the controller: its active children, then their children tagged
    // "Item". Cases that are switched off are skipped, so only the dirt of the case under way is
    // found.
    std::vector<tb::Transform*> Dirt() {
        std::vector<tb::Transform*> items;
        tb::Transform* c = &Teeth().GetTransform();
        for (tb::Transform* child : c->Children()) {
            if (!child->Owner().ActiveSelf()) continue;
            for (tb::Transform* item : child->Children()) {
                if (item->Owner().CompareTag("Item")) items.push_back(item);
            }
        }
        return items;
    }
    // Holds the tool on each piece of dirt in turn until the case is done, as a finger would.
    void WorkCase() {
        // The end of the case is told by this count, since a finished case puts its pieces back to
        // full size and their scales no longer show that they were worked.
        const int before = Teeth().CasesFinished();
        for (tb::Transform* item : Dirt()) {
            for (int k = 0; k < 120 && Teeth().CasesFinished() == before; ++k) {
                // Set again on every step, so the tool stays on the piece whatever else moves
                // either of them.
                Tools().CurrentTransTool()->SetPosition(item->Position());
                toy.Step();
                // The pick is done with a bit once physics has hold of it. The other tools wear a
                // piece down to under 0.25, which is below both case thresholds, 0.45 and 0.3, so
                // no piece left behind can hold the case open. At 0.01 a physics step that takes
                // about 75 steps from full size.
                const bool done = Tools().CurrentTool() == ToolType::Tool_Xi
                                      ? !item->Owner().GetComponent<tb::Rigidbody>()->IsKinematic()
                                      : item->LocalScale().x < 0.25f;
                if (done) break;
            }
        }
        // The last piece may be done a little before the controller counts the case, so allow it
        // some more steps.
        for (int k = 0; k < 30 && Teeth().CasesFinished() == before; ++k) toy.Step();
        ASSERT_EQ(Teeth().CasesFinished(), before + 1);
    }
    void WaitForNext() {
        // Both are needed: the controller must accept a press and the button must be there to take
        // it.
        auto shown = [this] { return Teeth().CanNext() && Teeth()._tranBtnNext->Owner().ActiveSelf(); };
        for (int k = 0; k < 240 && !shown(); ++k) toy.Step();
        ASSERT_TRUE(shown());
    }
    size_t Played(const std::string& clip) {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : tb::AudioSystem::Current()->Record().Entries()) n += e.clip == clip;
        return n;
    }
};

TEST_F(TeethTest, CasesRunWithTheirToolsInACycleAndEachEndsWithSparklesAndAChime) {
    // Four slots and five turns, so the last turn shows the cycle wrapping round to a case that
    // has been played before.
    const int slots[] = {0, 1, 2, 3, 0};
    const ToolType tools[] = {ToolType::Tool_Mai, ToolType::Tool_Mai, ToolType::Tool_Xi, ToolType::Tool_Khoan,
                              ToolType::Tool_Mai};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Without this the chimes of earlier turns would be counted too, and the count of one
        // would hold only in the first.
        toy.ClearRecords();
        StartCase();
        EXPECT_EQ(Teeth().CurrentCase(), slots[k]);
        EXPECT_EQ(Tools().CurrentTool(), tools[k]);
        EXPECT_FALSE(Teeth()._tranBtnNext->Owner().ActiveSelf());
        WorkCase();
        WaitForNext();
        EXPECT_EQ(Played("teeth.finish"), 1u);
        EXPECT_GT(tb::FindObject("Sparkles")->GetComponent<tb::ParticleSystem>()->ParticleCount(), 0);
        // Back at rest: the tool put away, the camera where it started.
        EXPECT_EQ(Tools().CurrentTransTool(), nullptr);
        EXPECT_LT((tb::Camera::Main()->GetTransform().Position() - Teeth().defaultPosCamera).Magnitude(),
                  1e-3f);
    }
    // Every case was put back for its next turn.
    EXPECT_EQ(Teeth().NumberCase(), 1);
}

TEST_F(TeethTest, TheFileWearsAHundredthAPhysicsStepOnEachAxis) {
    StartCase();
    tb::Transform* item = Dirt()[0];
    Tools().CurrentTransTool()->SetPosition(item->Position());
    // Lets the rubbing get going first, so the stretch measured below holds nothing but steady
    // wear.
    toy.Step(4);
    auto* counter = tb::SceneObject::Create("Counter")->AddComponent<StepCounter>();
    toy.Step();
    // Scale and step count are read at the same moment, so both differences cover the same
    // stretch.
    const float before = item->LocalScale().x;
    const int steps = counter->steps;
    ASSERT_LT(before, 1.0f);
    toy.Step(30);
    const float worn = before - item->LocalScale().x;
    // Wear is held against physics steps, not frames, because the two need not run at the same
    // rate: 25 physics steps should take off 0.25.
    EXPECT_NEAR(worn, 0.01f * static_cast<float>(counter->steps - steps), 1e-4f);
    // Keeps the check above from passing on a stretch with hardly any physics in it.
    EXPECT_GT(counter->steps - steps, 20);
    // The file is heard while it rubs, and goes quiet once it is taken off the tooth.
    auto* sound = Tools().CurrentTransTool()->Owner().GetComponent<tb::AudioSource>();
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_GT(sound->Volume(), 0.6f);
    Tools().CurrentTransTool()->SetPosition(item->Position() + Vector3(0.0f, 1.0f, 0.0f));
    // The sound fades instead of stopping at once, so it gets some frames to die down.
    toy.Step(20);
    EXPECT_LT(sound->Volume(), 0.05f);
    EXPECT_FLOAT_EQ(item->LocalScale().x, item->LocalScale().y);
}

// The cases' thresholds: at the threshold a case is done, a hundredth above it is not.
TEST_F(TeethTest, CasesAreDoneOnceEveryPieceIsWornToTheirThreshold) {
    struct Row {
        int slot;
        float threshold;
    };
    // Slot 2 is left out: its bits are set loose by the pick, not worn down to a size.
    for (const Row row : {Row{0, 0.45f}, Row{1, 0.45f}, Row{3, 0.3f}}) {
        SCOPED_TRACE(row.slot);
        ICaseBase* c = Teeth().CaseAt(row.slot);
        // The case interface gives no way to its scene object, so cast across to the component;
        // the reference form throws if the case isn't one.
        auto& component = dynamic_cast<tb::Component&>(*c);
        // The case is switched on by hand, not started by the controller, so the calls to
        // `OnUpdate` below are made by the test itself.
        component.Owner().SetActive(true);
        std::vector<tb::Transform*> items = component.GetTransform().Children();
        for (tb::Transform* t : items) t->SetLocalScale(Vector3::one() * row.threshold);
        // One piece alone is left too big, such as 0.46 against 0.45, to show that a single piece
        // holds the whole case back.
        items.back()->SetLocalScale(Vector3::one() * (row.threshold + 0.01f));
        c->OnUpdate();
        EXPECT_FALSE(c->OnComplete());
        items.back()->SetLocalScale(Vector3::one() * row.threshold);
        c->OnUpdate();
        EXPECT_TRUE(c->OnComplete());
        // A reset must undo both the completion and the wear, or the case would be over as soon as
        // it came round again.
        c->OnReset();
        EXPECT_FALSE(c->OnComplete());
        for (tb::Transform* t : items) EXPECT_FLOAT_EQ(t->LocalScale().x, 1.0f);
        component.Owner().SetActive(false);
    }
}

TEST_F(TeethTest, ThePickReleasesABitOnFirstContactAndTheBitComesBackUprightAndStill) {
    // Two full turns use up slots 0 and 1, which brings the pick's case next.
    for (int k = 0; k < 2; ++k) {
        StartCase();
        WorkCase();
        WaitForNext();
    }
    StartCase();
    ASSERT_EQ(Tools().CurrentTool(), ToolType::Tool_Xi);
    auto& food = dynamic_cast<Teeth_Case_3&>(*Teeth().CaseAt(2));
    tb::Rigidbody* bit = food.Pieces()[0].Get();
    // Taken before the pick touches the bit, as this is the place and turn it must come back to.
    const Vector3 home = bit->GetTransform().Position();
    const tb::Quaternion turn = bit->GetTransform().Rotation();
    // The pick frees a bit at its first touch, and it falls.
    Tools().CurrentTransTool()->SetPosition(home);
    toy.Step(2);
    ASSERT_FALSE(bit->IsKinematic());
    // The added spin makes sure the bit is well turned by the time it is put back; a bit that fell
    // straight would pass the upright check without being righted.
    bit->SetAngularVelocity({3.0f, 5.0f, 1.0f});
    toy.Step(20);
    EXPECT_LT(bit->GetTransform().Position().y, home.y - 0.05f);
    // Frees the bits that are left, which ends the case and puts them all back.
    WorkCase();
    EXPECT_TRUE(bit->IsKinematic());
    EXPECT_LT((bit->GetTransform().Position() - home).Magnitude(), 1e-4f);
    // The dot product of two unit quaternions is 1 when they are the same turn.
    EXPECT_GT(tb::Quaternion::Dot(bit->GetTransform().Rotation(), turn), 0.99999f);
    // Played again, the bit waits where it sat, not moving.
    for (int k = 0; k < 4; ++k) {
        WaitForNext();
        StartCase();
        if (Teeth().CurrentCase() == 2) break;
        WorkCase();
    }
    ASSERT_EQ(Teeth().CurrentCase(), 2);
    // Time for a bit that was still loose, or still had speed, to drift from its place.
    toy.Step(10);
    EXPECT_LT((bit->GetTransform().Position() - home).Magnitude(), 1e-4f);
    EXPECT_EQ(bit->Velocity(), Vector3::zero());
}

TEST_F(TeethTest, AToolFollowsTheFingersDragInTheViewPlane) {
    StartCase();
    tb::Transform* tool = Tools().CurrentTransTool();
    const Vector3 start = tool->Position();
    // The press itself moves nothing: the two drags add up to 320 - 200 = 120 pixels across and
    // 340 - 300 = 40 up.
    toy.PressAt({200, 300});
    toy.DragTo({260, 300});
    toy.DragTo({320, 340});
    toy.Release();
    const Vector3 moved = tool->Position() - start;
    // 120 and 40 pixels at the drag speed at 60 frames a second.
    EXPECT_NEAR(moved.x, 120.0f * Tools()._speedMove / 60.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 40.0f * Tools()._speedMove / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(moved.z, 0.0f);
}

// A finger already down while the tool flies in drags it from where the finger is when it arrives.
TEST_F(TeethTest, AFingerHeldBeforeTheToolArrivesDragsItOnlyFromThen) {
    // Leaves an old finger position 200 pixels away from the next press, which would show as a
    // jump if the tool measured its first drag from there.
    toy.PressAt({100, 200});
    toy.Release();
    ASSERT_TRUE(toy.Click("Game_10Ui/Next"));
    toy.PressAt({300, 300});
    // Dragging to the same point keeps the finger down and unmoved while the frames go by.
    for (int k = 0; k < 240 && !Tools().IsInteractive(); ++k) toy.DragTo({300, 300});
    ASSERT_TRUE(Tools().IsInteractive());
    tb::Transform* tool = Tools().CurrentTransTool();
    const Vector3 arrived = tool->Position();
    // The first drag after the arrival covers no distance, so the tool must stay put; the next one
    // counts its own 30 pixels alone.
    toy.DragTo({300, 300});
    EXPECT_LT((tool->Position() - arrived).Magnitude(), 1e-5f);
    toy.DragTo({330, 300});
    EXPECT_NEAR(tool->Position().x - arrived.x, 30.0f * Tools()._speedMove / 60.0f, 1e-4f);
    toy.Release();
}

TEST_F(TeethTest, TheNextButtonTakesOnePressWhileItSpins) {
    ASSERT_TRUE(toy.Click("Game_10Ui/Next"));
    // Called directly, past the button, so it is the controller's own guard that is tried: once
    // right after the click and once two steps into the spin.
    Teeth().OnClickNext();
    toy.Step(2);
    Teeth().OnClickNext();
    for (int k = 0; k < 120 && !Tools().IsInteractive(); ++k) toy.Step();
    EXPECT_EQ(Teeth().CurrentCase(), 0);
    // Had an extra press counted, the case or the number would have moved on from 0.
    EXPECT_EQ(Teeth().NumberCase(), 0);
}

TEST_F(TeethTest, WithFewerCasesTheEmptySlotsAreSkippedAndLogged) {
    tb::ScopedLogCapture logs;
    // The capture is already open here, because the shortage is logged while the scene loads.
    Load({.cases = 2});
    EXPECT_TRUE(logs.Contains("2 of 4 cases found"));
    // Slots 2 and 3 are empty, so the turn after slot 1 goes back to 0.
    const int expected[] = {0, 1, 0};
    for (int slot : expected) {
        StartCase();
        EXPECT_EQ(Teeth().CurrentCase(), slot);
        WorkCase();
        WaitForNext();
    }
    Load({.cases = 0});
    ASSERT_TRUE(toy.Click("Game_10Ui/Next"));
    // Long enough for the button's spin to end, after which it must be back and ready although
    // there was nothing to start.
    toy.StepSeconds(1.2f);
    EXPECT_TRUE(logs.Contains("no treatment case"));
    EXPECT_TRUE(Teeth().CanNext());
    EXPECT_TRUE(Teeth()._tranBtnNext->Owner().ActiveSelf());
}

// How a held button is let go: by its finger sliding off or lifting, not by another finger.
TEST_F(TeethTest, AHoldButtonStaysDownUnderItsFingerOnly) {
    const std::string path = "SideUnit/Panel/HoldButton_2";
    const Vector2 at = PointOf(path);
    struct Row {
        const char* what;
        // Sent together as one set of touches, once finger 0 holds the button down.
        std::vector<toykit::ToyHand::Finger> then;
        bool released;
    };
    const Row rows[] = {
        {"slid off", {{0, tb::TouchPhase::Moved, at + Vector2(150, 0)}}, true},
        {"lifted", {{0, tb::TouchPhase::Ended, at}}, true},
        {"lifted off it", {{0, tb::TouchPhase::Ended, at + Vector2(0, 300)}}, true},
        {"another finger tapped it", {{1, tb::TouchPhase::Began, at}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto& button = Prop<Props::ButtonHold>(path);
        const size_t taps = toy.HapticTapCount();
        ASSERT_TRUE(toy.Touch(0, tb::TouchPhase::Began, at));
        // Gives the cap time to travel the whole way, as its height is compared with the end of
        // the stroke below.
        toy.Step(12);
        ASSERT_TRUE(button.IsOnHold());
        EXPECT_EQ(button.IndexTouch(), 0);
        EXPECT_EQ(toy.HapticTapCount(), taps + 1);
        const float down = tb::FindObject(path + "/Cap")->GetTransform().LocalPosition().y;
        EXPECT_NEAR(down, button._YLocalAxisEnd, 1e-4f);
        ASSERT_TRUE(toy.Touch(row.then));
        if (row.then[0].id == 1) {
            // Finger 1 lifts as well, so neither half of its tap may let go of a button that
            // finger 0 holds.
            ASSERT_TRUE(toy.Touch(1, tb::TouchPhase::Ended, at));
        }
        toy.Step(12);
        EXPECT_EQ(button.IsOnHold(), !row.released);
        // Lift whatever is left.
        toy.Touch(0, tb::TouchPhase::Ended, at);
        // In the rows where finger 0 has lifted already this touch has nothing to end, so its
        // result isn't checked.
        toy.Step(12);
        EXPECT_FALSE(button.IsOnHold());
        EXPECT_GT(tb::FindObject(path + "/Cap")->GetTransform().LocalPosition().y, down + 0.02f);
    }
}

TEST_F(TeethTest, TheLampSwitchFlipsOncePerPressAndTogglesTheLamp) {
    const std::string path = "SideUnit/Front/LampSwitch";
    auto& flip = Prop<Props::SwitchButton3D>(path);
    tb::SceneObject* lamp = tb::FindObject("LampHead/LampLight");
    ASSERT_TRUE(lamp->ActiveSelf());
    const Vector2 at = PointOf(path);
    // Pressed and wiggled for a while: one flip.
    toy.PressAt(at);
    // Each wiggle is a move that sends the switch "Do_Action" again, so one press brings many
    // messages and the switch must answer just the first.
    for (int k = 0; k < 20; ++k) toy.DragTo(at + Vector2(k % 2 ? 3.0f : -3.0f, 0.0f));
    EXPECT_EQ(flip.Flips(), 1);
    EXPECT_FALSE(flip.IsOn());
    EXPECT_FALSE(lamp->ActiveSelf());
    toy.Release();
    // A second press flips it back, and a press while the flip runs is ignored.
    toy.Tap(at);
    // This tap lands while the flip begun by the tap before is still running, so the count goes
    // from 1 to 2, not 3.
    toy.Tap(at);
    toy.StepSeconds(0.3f);
    EXPECT_EQ(flip.Flips(), 2);
    EXPECT_TRUE(lamp->ActiveSelf());
    // One sound for each flip so far; the ignored tap makes none.
    EXPECT_EQ(Played("teeth.switch"), 2u);
    // Switched off mid-flip, the switch lands in step with its lamp and can flip again once back.
    toy.Tap(at);
    ASSERT_TRUE(flip.IsChanging());
    // The third flip has been counted but not finished. Switching the object off cuts it short,
    // and the switch must settle where the flip was heading, which is off.
    flip.Owner().SetActive(false);
    toy.Step(2);
    flip.Owner().SetActive(true);
    EXPECT_FALSE(flip.IsOn());
    EXPECT_FALSE(lamp->ActiveSelf());
    toy.StepSeconds(0.2f);
    toy.Tap(at);
    toy.StepSeconds(0.3f);
    // The fourth flip shows that the one cut short didn't leave the switch marked as still
    // changing.
    EXPECT_EQ(flip.Flips(), 4);
    EXPECT_TRUE(flip.IsOn());
    EXPECT_TRUE(lamp->ActiveSelf());
}

TEST_F(TeethTest, ThePosterSwapsItsPictureUnderAFingerButNotUnderOneFromTheUi) {
    auto& poster = Prop<Props::SwitchButton>("PosterFrame/Poster");
    ASSERT_TRUE(poster.IsShowingOn());
    toy.Tap(PointOf("PosterFrame/Poster"));
    EXPECT_FALSE(poster.IsShowingOn());
    // A finger that came down on the next button and slides onto the poster is the button's.
    toy.PressAt(PointOf("Game_10Ui/Next"));
    // The finger was marked as the UI's at touch-down, so these moves over the poster send it
    // nothing. One that got through would turn the picture back on.
    toy.DragTo(PointOf("PosterFrame/Poster") + Vector2(0, -20));
    toy.DragTo(PointOf("PosterFrame/Poster"));
    toy.Release();
    EXPECT_FALSE(poster.IsShowingOn());
}

TEST_F(TeethTest, TheListenerFollowsTheSwitchInTheToyAndAfterIt) {
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    // An empty scene takes the clinic away, while the volume must still follow the setting.
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    // The toy has to take its handler off when it goes, or the next change of the setting would
    // call into an object that is gone.
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
    Load({});
    // A clinic loaded with the sound already off must pick that up at the start, as no change
    // comes to tell it.
    EXPECT_EQ(tb::AudioListener::Volume(), 0.0f);
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_EQ(tb::AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
}

// The tour's block as the driver plays it: the lamp off and on, then the file on the tartar.
TEST_F(TeethTest, TheTourStartsACaseAndFilesTheTartar) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // Two flips are the lamp going off and on again, so it ends as it began.
    EXPECT_EQ(Prop<Props::SwitchButton3D>("SideUnit/Front/LampSwitch").Flips(), 2);
    EXPECT_EQ(Teeth().CurrentCase(), 0);
    // The tour leaves its case unfinished, so the pieces are still there to be found and the worn
    // one hasn't been put back to full size.
    std::vector<tb::Transform*> dirt = Dirt();
    EXPECT_TRUE(
        std::any_of(dirt.begin(), dirt.end(), [](tb::Transform* t) { return t->LocalScale().x < 1.0f; }));
}

}  // namespace
}  // namespace Game_10
