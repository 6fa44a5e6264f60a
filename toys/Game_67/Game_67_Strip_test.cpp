/*
 * Plays the colour strip through pointer gestures and stepped time, then reads back score, sounds,
 * input state and colours. The fixture loads a new scene for each test. The drag tests first put
 * the swatches one swap away from sorted, so a single drop decides the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "toys/Game_67/ColorController.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Game_67/Scene.h"
#include "toys/Game_67/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyCounter.h"

namespace Game_67 {
namespace {

class StripTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load(kStripScene, BuildStripScene); }
    ColorController& Strip() { return *tb::FindObjectOfType<ColorController>(); }
    ColorItem* Item(int k) { return Strip().colorItems[static_cast<size_t>(k)].Get(); }
    // Sorts every swatch but the last two, which are swapped.
    void AllButTheLastPair() {
        // Going up from 0, each placed swatch keeps its index. Moving swatch 6 to index 5 then
        // pushes swatch 5 to the end: 0 1 2 3 4 6 5.
        for (int k = 0; k < 7; ++k) Item(k)->GetTransform().SetSiblingIndex(k);
        Item(6)->GetTransform().SetSiblingIndex(5);
        toy.Step();
    }
};

TEST_F(StripTest, ASwatchDraggedIntoPlaceSolvesTheStripForAPointAndANewStripComesTwoSecondsLater) {
    tb::Material& backdrop = *Strip().ma_Gradient;
    AllButTheLastPair();
    // The exact counts of one below must cover this drag alone.
    toy.ClearRecords();
    // Swatch 5 (now last) dragged to the left of swatch 6.
    const tb::Vector2 from = toy.ScreenPointOf(Item(5)->Owner());
    // Thirty to the left of swatch 6's centre, so the drop falls before it. Swatch 6 holds index
    // 5, hence the gap expected at 5.
    const tb::Vector2 to = toy.ScreenPointOf(Item(6)->Owner()) - tb::Vector2(30.0f, 0.0f);
    toy.PressAt(from);
    toy.DragTo(from - tb::Vector2(12.0f, 0.0f));
    EXPECT_TRUE(Item(5)->Dragging());
    toy.DragTo(to);
    EXPECT_EQ(Item(5)->PlaceHolderIndex(), 5);
    toy.Release();
    EXPECT_EQ(Strip().number, 1);
    EXPECT_EQ(Strip().numberText->Value(), 1);
    EXPECT_FALSE(Strip().InputOn());
    EXPECT_EQ(toy.HapticTapCount(), 1u);
    EXPECT_EQ(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "pencil.solved"), 1u);
    toy.Step(2);
    EXPECT_EQ(tb::FindObject("StripCanvas/Strip/PlaceHolder"), nullptr) << "the gap is gone";

    const tb::Color before = Item(0)->_imageColor->GetColor();
    // The two waits bracket the two seconds: 1.9 s is still short of them, 0.2 s more is past.
    toy.StepSeconds(1.9f);
    EXPECT_FALSE(Strip().InputOn());
    toy.StepSeconds(0.2f);
    EXPECT_TRUE(Strip().InputOn());
    // A new colour: the backdrop fades from it to the last swatch's shade, unless the draw tied.
    const tb::Color top = backdrop.GetColor("_Color"), bottom = backdrop.GetColor("_Color2");
    if (!(Item(0)->_imageColor->GetColor() == before)) {
        EXPECT_EQ(bottom, Item(6)->_imageColor->GetColor());
        EXPECT_EQ(top, Item(0)->_imageColor->GetColor());
    }
}

TEST_F(StripTest, ADropInTheWrongPlaceScoresNothingAndTheStripStaysOpen) {
    AllButTheLastPair();
    // From 0 1 2 3 4 6 5 this drop gives 1 2 3 0 4 6 5, which is sorted in neither direction.
    toy.Drag(toy.ScreenPointOf(Item(0)->Owner()),
             toy.ScreenPointOf(Item(3)->Owner()) + tb::Vector2(30.0f, 0.0f), 10);
    EXPECT_EQ(Strip().number, 0);
    EXPECT_TRUE(Strip().InputOn());
    EXPECT_EQ(Item(0)->GetTransform().Parent(), &Strip().GetTransform()) << "back in the strip";
}

TEST_F(StripTest, TheTourDragsASwatch) {
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kStripTour)));
    EXPECT_GE(tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "pencil.drop"), 1u);
}

}  // namespace
}  // namespace Game_67
