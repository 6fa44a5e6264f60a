/*
 * Checks which UI object a screen point hits, first through UiSystem::Raycast and then through
 * Input::IsPointerOverUI. The fixture nests overlapping images, and HitAt turns the raycast result
 * into a name to compare. After switching ray blocking, activity or sort order the tests call
 * UpdateLayout before probing again, while the pointer test runs a frame so that fed input is
 * processed.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

// Two stacked panels over a background: the last drawn is hit first unless a group lets rays through.
class RaycastTest : public UiTest {
protected:
    // Lower and Upper are siblings, so creation order decides which is drawn last. Creating Upper
    // first would swap the expected hits.
    void SetUp() override {
        canvas = MakeCanvas();
        background = MakeImage("Background", &canvas->GetTransform(), {}, {1000, 1000});
        lower = MakeImage("Lower", &background->GetTransform(), {}, {400, 400});
        upper = MakeImage("Upper", &background->GetTransform(), {}, {200, 200});
        group = upper->Owner().AddComponent<CanvasGroup>();
        ui->UpdateLayout();
    }
    std::string HitAt(Vector2 p) {
        SceneObject* o = ui->Raycast(p);
        return o ? o->Name() : "none";
    }

    const Vector2 centre{540, 960};
    Canvas* canvas = nullptr;
    Image* background = nullptr;
    Image* lower = nullptr;
    Image* upper = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(RaycastTest, TopMostTargetWinsAndGroupsDecideWhatBlocks) {
    // Measured from the centre, Upper reaches 100 px sideways, Lower 200 and Background 500, so
    // offsets of 0, 150 and 400 each leave one more panel behind. Background starts at x 40, so
    // (5, 5) misses it.
    EXPECT_EQ(HitAt(centre), "Upper");
    EXPECT_EQ(HitAt(centre + Vector2(150, 0)), "Lower");
    EXPECT_EQ(HitAt(centre + Vector2(400, 0)), "Background");
    EXPECT_EQ(HitAt({5, 5}), "none");

    // Invisible still blocks: alpha plays no part in hit testing.
    group->SetAlpha(0);
    upper->SetColor(Color::clear());
    EXPECT_EQ(HitAt(centre), "Upper");

    group->SetBlocksRaycasts(false);
    ui->UpdateLayout();
    EXPECT_EQ(HitAt(centre), "Lower");

    // A group below that ignores its parents' groups blocks again for its own subtree.
    Image* badge = MakeImage("Badge", &upper->GetTransform(), {}, {50, 50});
    badge->Owner().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    ui->UpdateLayout();
    EXPECT_EQ(HitAt(centre), "Badge");

    // Upper is still let through by its own group, so with Badge and Lower out of play the ray
    // falls to Background.
    badge->SetRaycastTarget(false);
    lower->Owner().SetActive(false);
    ui->UpdateLayout();
    EXPECT_EQ(HitAt(centre), "Background");
}

TEST_F(RaycastTest, HigherSortOrderCanvasAndMasksDecideAcrossCanvases) {
    Canvas* popup = MakeCanvas("Popup", 10);
    Image* dialog = MakeImage("Dialog", &popup->GetTransform(), {}, {300, 300});
    // A masked child sticking out of its viewport is hit only inside it.
    dialog->Owner().AddComponent<RectMask>();
    // Overhang spans +50 to +350 from the centre, but the mask ends at +150. The probe at +170 is
    // inside Overhang's rectangle yet cut off, and beyond Upper's edge at +100.
    Image* overhang = MakeImage("Overhang", &dialog->GetTransform(), {200, 0}, {300, 100});
    ui->UpdateLayout();
    EXPECT_EQ(HitAt(centre + Vector2(100, 0)), "Overhang");
    EXPECT_EQ(HitAt(centre + Vector2(170, 0)), "Lower") << "outside the mask the lower canvas is hit";
    popup->SetSortOrder(-1);
    ui->UpdateLayout();
    EXPECT_EQ(HitAt(centre), "Upper");
    (void)overhang;
}

TEST_F(RaycastTest, InputAsksWhetherEachPointerIsOverTheUi) {
    engine.Input().FeedMouseMove(centre);
    Frames();
    EXPECT_TRUE(Input::IsPointerOverUI());
    engine.Input().FeedMouseMove({5, 5});
    engine.Input().FeedTouch(3, TouchPhase::Began, centre);
    Frames();
    EXPECT_TRUE(Input::IsPointerOverUI(3));
    EXPECT_FALSE(Input::IsPointerOverUI(4));
    engine.Input().FeedTouch(3, TouchPhase::Moved, {5, 5});
    Frames();
    EXPECT_FALSE(Input::IsPointerOverUI(3));
}

}  // namespace
}  // namespace tb::testing
