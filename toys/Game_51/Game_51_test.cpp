/*
 * Plays the xylophone scene through simulated touches and compares the one-shot sounds recorded
 * with the clips held by the bars. Played empties the record as it reads it, so each check sees
 * what sounded since the one before. Besides ringing, the tests cover the sparks, the swap between
 * xylophones, and input that must stay silent. Expected notes are read from the scene, so retuning
 * a bar needs no change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "toys/Game_51/Scene.h"
#include "toys/Game_51/Tour.h"
#include "toys/Game_51/Xylophone.h"
#include "toys/Game_51/XylophoneController.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyUi.h"

namespace Game_51 {
namespace {

using Notes = std::vector<std::string>;

class XylophoneTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_51", BuildScene); }
    XylophoneController& C() { return *XylophoneController::Instance(); }
    // Finds a bar by its child index under "Bars", not by name, so it still works when a test
    // renames one.
    tb::Transform& Bar(int i, const char* xylophone = "Xylophone_Rainbow") {
        return *tb::FindObject(xylophone)->GetTransform().Find("Bars")->GetChild(i);
    }
    tb::Vector2 At(int i, const char* xylophone = "Xylophone_Rainbow") {
        return toy.ScreenPointOf(Bar(i, xylophone).Owner());
    }
    // The notes played since the last call, in order.
    Notes Played() {
        Notes notes;
        for (const auto& e : tb::AudioSystem::Current()->Record().Entries())
            if (e.kind == tb::AudioRecordKind::OneShot) notes.push_back(e.clip);
        // Clearing here is what makes a second call return later notes only; a test that skips a
        // call finds the earlier notes mixed in.
        toy.ClearRecords();
        return notes;
    }
    static std::string Note(tb::Transform& bar) {
        return bar.Owner().GetComponent<Xylophone>()->_audioClip->Name();
    }
};

TEST_F(XylophoneTest, ABarRingsOnceWhenTheFingerReachesItAndAgainOnlyAfterAnotherBarOrALift) {
    toy.PressAt(At(2));
    // Thirty frames with the finger held still, enough for a bar that rang on every frame to give
    // itself away.
    toy.Step(30);
    EXPECT_EQ(Played(), Notes{Note(Bar(2))}) << "a still finger rings its bar once";
    toy.DragTo(At(3));
    toy.DragTo(At(2));
    toy.Release();
    EXPECT_EQ(Played(), (Notes{Note(Bar(3)), Note(Bar(2))}));
    // Bar 2 was also the last to ring before the lift, so this note shows that lifting forgets it.
    toy.Tap(At(2));
    EXPECT_EQ(Played(), Notes{Note(Bar(2))}) << "a lift clears the bar under the finger";
}

// Two frames from the lowest bar to the highest: every bar between rings, in order.
TEST_F(XylophoneTest, AFastGlissandoRingsEveryBarItCrossesInOrder) {
    toy.PressAt(At(0));
    // Halfway between bars 0 and 7 is position 3.5. Each drag therefore jumps several bars, and
    // the ones skipped must be filled in from the path.
    toy.DragTo((At(0) + At(7)) * 0.5f);
    toy.DragTo(At(7));
    toy.Release();
    Notes expected;
    for (int i = 0; i < 8; ++i) expected.push_back(Note(Bar(i)));
    EXPECT_EQ(Played(), expected);
}

TEST_F(XylophoneTest, BarsOfOneNameRingAsOne) {
    // The bar under the finger is told apart by its object's name. With bars 2 and 3 sharing one,
    // the slide over and back counts as staying put.
    Bar(3).Owner().SetName(Bar(2).Owner().Name());
    toy.PressAt(At(2));
    toy.DragTo(At(3));
    toy.DragTo(At(2));
    toy.Release();
    EXPECT_EQ(Played().size(), 1u);
}

// A note's sparks start where the finger struck, and stay there when the next note strikes.
TEST_F(XylophoneTest, EachNoteBurstsAtItsOwnHitPoint) {
    tb::ParticleSystem& sparks = *C()._parEffect;
    toy.Tap(At(1));
    const tb::Vector3 first = C()._rayHit.point;
    toy.Tap(At(6));
    const tb::Vector3 second = C()._rayHit.point;
    // The two hits must be more than 3 apart so that the circles of radius 1 below cannot overlap
    // and count a spark twice.
    ASSERT_GT(tb::Vector3::Distance(first, second), 3.0f);
    int nearFirst = 0, nearSecond = 0;
    for (const auto& p : sparks.Particles()) {
        nearFirst += tb::Vector3::Distance(p.position, first) < 1.0f;
        nearSecond += tb::Vector3::Distance(p.position, second) < 1.0f;
    }
    // An equal sum means that no spark lies away from both hits, as it would if the first burst
    // had been dragged along to the second.
    EXPECT_EQ(nearFirst + nearSecond, sparks.ParticleCount());
    EXPECT_GT(nearFirst, 0);
    EXPECT_GT(nearSecond, 0);
}

TEST_F(XylophoneTest, ASwapWaitsForTheOneRunningAndParksTheOldXylophoneBehind) {
    tb::SceneObject* rainbow = tb::FindObject("Xylophone_Rainbow");
    tb::SceneObject* pastel = tb::FindObject("Xylophone_Pastel");
    tb::SceneObject* jewel = tb::FindObject("Xylophone_Jewel");
    // Asking for the xylophone already in front must not start a swap.
    C().OnChangeXyloPhone(rainbow);
    EXPECT_FALSE(C().isChangeXyloPhone) << "the one in front stays";
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Swap_Pastel/Color"));
    EXPECT_TRUE(C().isChangeXyloPhone);
    // The request comes while the pastel one is still moving in. It is dropped, not queued: the
    // jewel one is still parked after the wait.
    C().OnChangeXyloPhone(jewel);
    EXPECT_EQ(C()._xylophoneCurrent.Get(), pastel) << "a swap during a swap is ignored";
    // Long enough for the swap to finish, so the positions below are resting places: 0 in front
    // and -kParkZ when parked.
    toy.StepSeconds(0.6f);
    EXPECT_FALSE(C().isChangeXyloPhone);
    EXPECT_NEAR(pastel->GetTransform().Position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(rainbow->GetTransform().Position().z, -XylophoneController::kParkZ, 1e-4f);
    EXPECT_NEAR(jewel->GetTransform().Position().z, -XylophoneController::kParkZ, 1e-4f);
    toy.Tap(At(0, "Xylophone_Pastel"));
    EXPECT_EQ(Played(), Notes{Note(Bar(0, "Xylophone_Pastel"))}) << "the new one plays, its own scale";
    EXPECT_NE(Note(Bar(1, "Xylophone_Pastel")), Note(Bar(1)));
}

TEST_F(XylophoneTest, NothingRingsThroughTheUiWithSoundOffOrOnAnObjectThatIsNoBar) {
    tb::Canvas* canvas = toykit::ToyUi::MakeCanvas("Cover", 5);
    tb::RectTransform* cover =
        toykit::ToyUi::Rect("Panel", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
    cover->Owner().AddComponent<tb::Image>();
    toy.Step();
    const tb::Vector2 middle = toy.ScreenPointOf(cover->Owner());
    toy.PressAt(middle);
    // The drag ends on a bar but must stay silent, because where the press began decides whether
    // it belongs to the UI.
    toy.DragTo(At(0));
    toy.Release();
    EXPECT_TRUE(Played().empty()) << "a press that began over the UI";
    // The cover would otherwise go on catching the presses in the rest of the test.
    tb::Destroy(&canvas->Owner());

    toy.Settings()->SetIsSoundOn(false);
    toy.Tap(At(4));
    EXPECT_TRUE(Played().empty());
    toy.Settings()->SetIsSoundOn(true);

    tb::ScopedLogCapture log;
    // A box on the bars' layer, 0.3 above bar 5, with no Xylophone component. It takes the hit
    // meant for the bar beneath it.
    toykit::Obj("Stray")
        .AtWorld(Bar(5).Position() + tb::Vector3(0, 0.3f, 0))
        .Layer(kBarLayer)
        .Box({}, {1, 0.2f, 0.3f});
    toy.Step();
    toy.Tap(At(5));
    // Bar 4 between the two taps makes the second hit on the stray a fresh one, yet the error is
    // expected once.
    toy.Tap(At(4));
    toy.Tap(At(5));
    EXPECT_EQ(Played(), Notes{Note(Bar(4))});
    EXPECT_EQ(log.Count(tb::LogLevel::Error, "no bar"), 1u);
}

TEST_F(XylophoneTest, TheTourPlaysBothXylophones) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    // The tour has to finish on the pastel xylophone, which shows that its tap on the swap button
    // landed.
    EXPECT_EQ(C()._xylophoneCurrent->Name(), "Xylophone_Pastel");
    EXPECT_GE(Played().size(), 5u);
}

}  // namespace
}  // namespace Game_51
