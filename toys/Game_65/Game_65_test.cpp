#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_65/Scene.h"
#include "toys/Game_65/ShredObject.h"
#include "toys/Game_65/ShreddingController.h"
#include "toys/Game_65/Tour.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_65 {
namespace {

using tb::Vector2;
using tb::Vector3;

class ShredderTest : public testing::Test {
public:
    static std::vector<ShatterToolASMR*> Pieces() {
        std::vector<ShatterToolASMR*> out;
        for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>())
            if (!t->Owner().IsDestroyPending()) out.push_back(t);
        return out;
    }

protected:
    toykit::ToySceneHarness toy;

    void SetUp() override {
        toy.Load("Game_65", BuildScene);
        toy.StepSeconds(0.5f);
    }
    ShreddingController& Shredder() { return *ShreddingController::Instance(); }
    tb::SceneObject* Waiting() {
        tb::SceneObject* parent = Shredder()._currentParent.Get();
        return parent && parent->GetTransform().ChildCount() > 0
                   ? &parent->GetTransform().GetChild(0)->Owner()
                   : nullptr;
    }
    // Picks the waiting object, carries it by `moves` (screen pixels) and lets go.
    void CarryAndDrop(const std::vector<Vector2>& moves) {
        tb::SceneObject* object = Waiting();
        ASSERT_NE(object, nullptr);
        Vector2 at = toy.ScreenPointOf(*object);
        toy.PressAt(at);
        toy.StepSeconds(0.3f);
        for (const Vector2& m : moves) toy.DragTo(at += m);
        toy.Release();
    }
};

TEST_F(ShredderTest, AnObjectDroppedInTheMouthIsShreddedAndAFreshOneComes) {
    tb::Ref<tb::SceneObject> container = Shredder()._currentParent;
    toy.ClearRecords();
    CarryAndDrop({{-4, 2}});
    toy.StepSeconds(1.5f);
    EXPECT_TRUE(Shredder().IsReset);
    const std::vector<ShatterToolASMR*> pieces = Pieces();
    EXPECT_GE(pieces.size(), 3u) << "in pieces";
    for (ShatterToolASMR* p : pieces) {
        EXPECT_EQ(p->GetTransform().Parent(), &container->GetTransform()) << "all under the container";
        EXPECT_GE(p->Generation(), 2);
    }
    // Several blades met the pieces; the demolition played once.
    EXPECT_EQ(toy.OneShotCount(), 1u);
    toy.StepSeconds(4.0f);
    EXPECT_FALSE(container) << "cleared 5 s after the shred, pieces and all";
    EXPECT_FALSE(Shredder().IsReset);
    ASSERT_NE(Waiting(), nullptr);
    EXPECT_EQ(Pieces().size(), 1u);
    EXPECT_NEAR(Vector3::Distance(Waiting()->GetTransform().Position(), Shredder().pointStart->Position()),
                0.0f, 1e-3f);
}

TEST_F(ShredderTest, ADraggedObjectStaysInsideTheAreaAtItsHeight) {
    tb::SceneObject* object = Waiting();
    Vector2 at = toy.ScreenPointOf(*object);
    toy.PressAt(at);
    toy.StepSeconds(0.3f);
    const float height = object->GetTransform().Position().y;
    const Vector3 lo = Shredder().pointBotLeft->Position(), hi = Shredder().pointTopRight->Position();
    for (const Vector2 step : {Vector2(-60, 0), Vector2(0, 60), Vector2(90, 0), Vector2(0, -90)}) {
        for (int i = 0; i < 20; ++i) {
            toy.DragTo(at += step * 0.5f);
            const Vector3 p = object->GetTransform().Position();
            EXPECT_GE(p.x, lo.x - 1e-4f);
            EXPECT_LE(p.x, hi.x + 1e-4f);
            EXPECT_GE(p.z, lo.z - 1e-4f);
            EXPECT_LE(p.z, hi.z + 1e-4f);
            EXPECT_FLOAT_EQ(p.y, height);
        }
    }
    toy.Release();
}

// What misses the mouth hops back to its pedestal, pickable again, instead of lying where it fell
// out of the touch ray's layers for good.
TEST_F(ShredderTest, AnObjectDroppedBesideTheMouthGoesBackToItsPedestal) {
    tb::Ref<tb::SceneObject> object(Waiting());
    // Carried over the rim beside the mouth and let go: it lands on the head.
    CarryAndDrop({{200, 0}, {200, 0}, {200, 0}});
    toy.Step(2);
    EXPECT_EQ(object->Layer(), 1) << "out of reach while it falls";
    toy.StepSeconds(4.6f);
    ASSERT_TRUE(object) << "not shredded";
    EXPECT_FALSE(Shredder().IsReset);
    EXPECT_EQ(object->Layer(), kPickLayer);
    EXPECT_TRUE(object->GetComponent<tb::Rigidbody>()->IsKinematic());
    EXPECT_NEAR(Vector3::Distance(object->GetTransform().Position(), Shredder().pointStart->Position()), 0.0f,
                1e-3f);
    // And it can be taken up again.
    CarryAndDrop({{-3, 1}});
    toy.StepSeconds(1.5f);
    EXPECT_TRUE(Shredder().IsReset);
}

TEST_F(ShredderTest, ATouchThatHitsNothingStartsNoDrag) {
    toy.PressAt({60, 900});
    toy.StepSeconds(0.4f);
    EXPECT_FALSE(Shredder()._currentShred);
    EXPECT_FALSE(Shredder().isDrag);
    toy.Release();
}

// The tour's block as the driver plays it: the object dropped in and shredded, whichever of the
// three it is (the block presses a fixed spot on the pedestal, where each of them must be picked).
TEST(ShredderTour, TheTourShredsEachObject) {
    std::set<std::string> shredded;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        toykit::ToySceneHarness toy({.seed = seed});
        toy.Load("Game_65", BuildScene);
        tb::SceneObject* parent = ShreddingController::Instance()->_currentParent.Get();
        ASSERT_TRUE(parent && parent->GetTransform().ChildCount() > 0);
        const std::string name = parent->GetTransform().GetChild(0)->Owner().Name();
        ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
        EXPECT_TRUE(ShreddingController::Instance()->IsReset) << name << ", seed " << seed;
        EXPECT_GE(ShredderTest::Pieces().size(), 2u) << name << ", seed " << seed;
        shredded.insert(name);
    }
    EXPECT_EQ(shredded.size(), 3u) << "the seeds drew every object";
}

}  // namespace
}  // namespace Game_65
