#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/AsyncSliceable.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_66/AsmrSlicingController.h"
#include "toys/Game_66/GameManager.h"
#include "toys/Game_66/Items.h"
#include "toys/Game_66/Scene.h"
#include "toys/Game_66/Tour.h"
#include "toys/kit/RoomToggle.h"
#include "toys/kit/shatter/Breakable.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_66 {
namespace {

using tb::Vector2;
using tb::Vector3;

class SlicerTest : public testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(SlicerOptions options = {}) {
        toy.Load("Game_66", [options](tb::Scene&) { BuildSlicer(options); });
    }
    AsmrSlicingController& Slicer() { return *AsmrSlicingController::Instance(); }
    float KnifeY() { return Slicer()._knife->Position().y; }
    // Until the item has glided into the blade's zone and been cut.
    void WaitForCut() {
        for (int i = 0; i < 600 && !Slicer()._inProgress; ++i) toy.Step(1);
        ASSERT_TRUE(Slicer()._inProgress);
    }
    // A point of the board's screen away from the corner button.
    Vector2 Anywhere() { return {200, 500}; }
    static int ItemsOnTheBoard() {
        int n = 0;
        for (tb::AsyncSliceable* s : tb::FindObjectsOfType<tb::AsyncSliceable>())
            if (!s->Owner().IsDestroyPending() && s->GetTransform().Position().z < 50.0f) ++n;
        return n;
    }
};

TEST_F(SlicerTest, AStrokeCutsASliceThatCurlsAndDropsAtTheBottom) {
    Load();
    WaitForCut();
    tb::Ref<tb::SceneObject> slice = Slicer()._slice;
    tb::Ref<tb::SceneObject> rest = Slicer()._currentObjSlice;
    ASSERT_TRUE(slice && rest);
    EXPECT_NE(slice.Get(), rest.Get());
    // The rest of the item is on the blade's far side, the slice past it.
    EXPECT_LT(rest->GetComponent<tb::MeshRenderer>()->GetBounds().Max().x, 0.01f);
    EXPECT_GT(slice->GetComponent<tb::MeshRenderer>()->GetBounds().Min().x, -0.01f);
    const float restX = rest->GetTransform().Position().x;
    toy.ClearRecords();

    toy.PressAt(Anywhere());
    toy.StepSeconds(0.7f);
    EXPECT_LT(KnifeY(), kKnifeTop - 1.0f);
    EXPECT_LT(Slicer()._materials.front()->GetFloat("_PointY"), 0.1f) << "curling";
    EXPECT_TRUE(slice->GetComponent<tb::Rigidbody>()->IsKinematic());
    toy.StepSeconds(1.2f);
    EXPECT_TRUE(Slicer().finishSlice);
    EXPECT_NEAR(KnifeY(), kKnifeTop - kKnifeDrop, 0.12f);
    EXPECT_EQ(toy.OneShotCount(), 1u) << "the finishing sound";
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_FALSE(slice->GetComponent<tb::Rigidbody>()->IsKinematic()) << "the slice drops";
    EXPECT_EQ(slice->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(slice->CompareTag("Item")) << "a dropped slice is no item to cut again";
    // Holding on does nothing more.
    toy.StepSeconds(0.5f);
    EXPECT_EQ(toy.OneShotCount(), 1u);
    EXPECT_EQ(rest->GetTransform().Position().x, restX) << "the item waits while the finger is down";
    toy.Release();
    toy.StepSeconds(0.3f);
    EXPECT_NEAR(KnifeY(), kKnifeTop, 1e-3f);
    EXPECT_FALSE(Slicer().finishSlice);
    EXPECT_GT(rest->GetTransform().Position().x, restX) << "and glides on once the knife is up";
    toy.StepSeconds(1.6f);
    EXPECT_FALSE(slice) << "a dropped slice goes 2 s later";
}

TEST_F(SlicerTest, LiftingMidStrokeRaisesTheKnifeAndTheNextStrokeStartsAtTheTop) {
    Load();
    WaitForCut();
    toy.PressAt(Anywhere());
    toy.StepSeconds(0.5f);
    const float mid = KnifeY();
    EXPECT_LT(mid, kKnifeTop - 0.5f);
    toy.Release();
    toy.StepSeconds(0.1f);
    toy.PressAt(Anywhere());
    toy.Step(1);
    EXPECT_GT(KnifeY(), kKnifeTop - 0.1f) << "timeChange starts from 0 again";
    EXPECT_FALSE(Slicer().finishSlice);
    toy.Release();
}

TEST_F(SlicerTest, StackedSetUpCallsBringOneItem) {
    Load();
    // A finger held down keeps the item from gliding into the blade (and being cut) meanwhile.
    toy.StepSeconds(0.3f);
    toy.PressAt(Anywhere());
    toy.StepSeconds(0.2f);
    tb::Ref<tb::SceneObject> first = Slicer()._currentObjSlice;
    // Asked three times half a second apart: only the last one counts.
    for (int i = 0; i < 3; ++i) {
        Slicer().OnSetUpAfterTime();
        toy.StepSeconds(0.5f);
    }
    toy.StepSeconds(1.7f);  // 3.2 s after the first ask
    EXPECT_TRUE(first) << "the first ask was cancelled by the second";
    toy.StepSeconds(1.2f);
    EXPECT_FALSE(first);
    EXPECT_EQ(ItemsOnTheBoard(), 1);
    toy.Release();
}

TEST_F(SlicerTest, AnItemThatLeavesTheBoxIsReplacedThreeSecondsLater) {
    Load();
    toy.StepSeconds(0.5f);
    tb::Ref<tb::SceneObject> item = Slicer()._currentObjSlice;
    ASSERT_TRUE(item);
    // Lifted off the board, out of the cutting box.
    item->GetTransform().SetPosition(item->GetTransform().Position() + Vector3(0, 0, 6));
    toy.StepSeconds(2.8f);
    EXPECT_TRUE(item);
    toy.StepSeconds(0.6f);
    EXPECT_FALSE(item);
    EXPECT_TRUE(Slicer()._currentObjSlice);
}

// The set-up's wait stops with the board while the katana stand is shown; the fresh item must
// still come once the board is back, or the old one glides on for ever.
TEST_F(SlicerTest, AnItemThatLeftWhileAwayIsReplacedOnReturn) {
    Load();
    toy.StepSeconds(0.5f);
    tb::Ref<tb::SceneObject> item = Slicer()._currentObjSlice;
    item->GetTransform().SetPosition(item->GetTransform().Position() + Vector3(0, 0, 6));
    toy.StepSeconds(0.5f);
    ASSERT_TRUE(toy.Click("ToyCanvas/Corner/ButtonRoom"));
    toy.StepSeconds(4.0f);
    ASSERT_TRUE(toy.Click("ToyCanvas/Corner/ButtonRoom"));
    toy.StepSeconds(3.5f);
    EXPECT_FALSE(item);
    EXPECT_TRUE(Slicer()._currentObjSlice);
}

TEST_F(SlicerTest, TheCuttingSoundMutesAtOnceWhenSoundIsSwitchedOff) {
    Load();
    WaitForCut();
    toy.StepSeconds(0.2f);
    tb::AudioSource* loop = Slicer().audioSource.Get();
    ASSERT_TRUE(loop->IsPlaying()) << "the blade is in the item";
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(loop->Mute());
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(loop->Mute());
}

// The mesh shatter's peel under the real knife: a breakable split here becomes the slice bound to
// the knife's cut point, peels as it goes down and drops at the bottom.
TEST_F(SlicerTest, AShatteredPieceUnderTheKnifePeelsAndDrops) {
    Load();
    toy.StepSeconds(0.3f);
    toykit::BreakableOptions o;
    o.kinematic = true;
    tb::SceneObject* bar = toykit::MakeBreakable("Bar", tb::ProceduralMesh::Box({2, 2, 1}), o);
    bar->GetTransform().SetPosition({0, 1, 4});
    toy.Step(2);
    bar->SendMessage("Split", std::vector<tb::Plane>{tb::Plane(Vector3::right(), 0.0f)});
    toy.Step(2);
    ShatterToolASMR* peel = nullptr;
    for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>())
        if (t->_isSlice) peel = t;
    ASSERT_NE(peel, nullptr);
    EXPECT_EQ(peel->_pointSlice.Get(), Slicer()._pointSlicing.Get());
    tb::Ref<tb::SceneObject> piece(&peel->Owner());
    toy.PressAt(Anywhere());
    toy.StepSeconds(1.9f);
    EXPECT_FALSE(piece->GetComponent<tb::Rigidbody>()->IsKinematic());
    toy.Release();
    toy.StepSeconds(2.1f);
    EXPECT_FALSE(piece);
}

TEST_F(SlicerTest, TheKatanaCutsTheBlockAndTheSlidersMoveWhatIsLeft) {
    Load({.katana = true});
    toy.StepSeconds(0.3f);
    GameManager& m = *GameManager::instance.Get();
    tb::Ref<tb::Transform> block = m._box;
    ASSERT_TRUE(block);
    m.MoveBox(0.5f);
    toy.Step(1);
    for (float y = 2.8f; y > 1.0f && !m._inProgress; y -= 0.05f) {
        m.MoveKatana(y);
        toy.Step(1);
    }
    for (int i = 0; i < 300 && !m._inProgress; ++i) toy.Step(1);
    ASSERT_TRUE(m._inProgress);
    tb::Ref<tb::SceneObject> slice = m._slice;
    EXPECT_FALSE(block) << "the block is replaced by its halves";
    ASSERT_TRUE(m._box);
    m.MoveKatana(0.6f);
    EXPECT_LT(m._materials.front()->GetFloat("_PointY"), 1.0f);
    m.MoveKatana(0.0f);
    EXPECT_FALSE(slice->GetComponent<tb::Rigidbody>()->IsKinematic());
    m.MoveBox(-1.5f);
    EXPECT_FLOAT_EQ(m._box->Position().x, -1.5f) << "the slider moves the rest";
    toy.StepSeconds(2.1f);
    EXPECT_FALSE(slice);
}

// The tour's block as the driver plays it: two strokes, the first slice dropped, the second cut.
TEST_F(SlicerTest, TheTourCutsTwoSlices) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(toy.OneShotCount(), 2u) << "two strokes reached the board";
    EXPECT_TRUE(Slicer()._currentObjSlice);
}

}  // namespace
}  // namespace Game_66
