/*
 * Checks where rectangles end up on screen, from plain anchors to nested layout groups, by
 * building small canvases and comparing world rectangles with numbers worked out by hand.
 * Rectangles are x, y, width, height in pixels with the origin at the bottom left, so distances
 * from the top are taken off 1920. Tests with layout groups call UpdateLayout after building or
 * changing a tree and before reading it, because a group places its children in that pass.
 */
#include <gtest/gtest.h>

#include "platform/base/ScopedLogCapture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

// One row of the table: inputs in canvas units, expected rectangles in pixels. For BottomBar the
// anchors span the 1080 width, a size of -100 leaves 980, and the centred pivot puts the left edge
// at 50.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect atReference;  // 1080 x 1920, scale 1
    Rect atHalf;       // 540 x 960, scale 0.5
};

class AnchorTable : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTable, AnchorsAndOffsetsGiveTheRectangleAtBothScreenSizes) {
    const AnchorCase& c = GetParam();
    Canvas* canvas = MakeCanvas();
    RectTransform* rt =
        MakeRect("r", &canvas->GetTransform(), c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
    ui->UpdateLayout();
    ExpectRect(rt->WorldRect(), c.atReference);
    Resize(540, 960);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectRect(rt->WorldRect(), c.atHalf);
    // The anchored values are what the rectangle keeps across screen sizes.
    EXPECT_EQ(rt->AnchoredPosition(), c.position);
    EXPECT_EQ(rt->SizeDelta(), c.size);
}

// The size is added to the span between the anchors, so it is a plain size where they meet and a
// difference where they are apart. StretchWithInsets gives 1080 - 40 by 1920 - 60 centred at (530,
// 950), hence a corner at (10, 20). The lambda makes each name part of a test name, so names must
// be unique and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AnchorTable,
                         ::testing::Values(AnchorCase{"Centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {200, 100},
                                                      {440, 910, 200, 100},
                                                      {220, 455, 100, 50}},
                                           AnchorCase{"TopRightCorner",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-16, -16},
                                                      {120, 80},
                                                      {944, 1824, 120, 80},
                                                      {472, 912, 60, 40}},
                                           AnchorCase{"BottomBar",
                                                      {0, 0},
                                                      {1, 0},
                                                      {0.5f, 0},
                                                      {0, 50},
                                                      {-100, 200},
                                                      {50, 50, 980, 200},
                                                      {25, 25, 490, 100}},
                                           AnchorCase{"StretchWithInsets",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-10, -10},
                                                      {-40, -60},
                                                      {10, 20, 1040, 1860},
                                                      {5, 10, 520, 930}},
                                           AnchorCase{"LeftHalfOffCentre",
                                                      {0, 0.25f},
                                                      {0.5f, 0.75f},
                                                      {0, 0},
                                                      {30, 0},
                                                      {0, 0},
                                                      {30, 480, 540, 960},
                                                      {15, 240, 270, 480}}),
                         [](const auto& param) { return std::string(param.param.name); });

class RectTest : public UiTest {};

TEST_F(RectTest, OffsetsEdgeInsetsAndCornersAgree) {
    Canvas* canvas = MakeCanvas();
    Transform* root = &canvas->GetTransform();
    RectTransform* rt = MakeRect("r", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Offsets run from the anchor corners to the rectangle's corners, so an inward maximum is
    // negative. The width is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->WorldRect(), {10, 20, 1040, 1860});
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));

    RectTransform* header = MakeRect("h", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    // Each call settles one axis, replacing the centred placement and 100 by 100 size given above.
    // The bottom lands at 1920 - 40 - 200 = 1680.
    header->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 40, 200);
    header->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 1080);
    ExpectRect(header->WorldRect(), {0, 1680, 1080, 200});

    RectTransform* bar = MakeRect("b", root, {0, 0}, {1, 0}, {}, {0, 100});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(bar->Rect().width, 500);
    // The anchors already span 1080, so a width of 500 is stored as a difference of -580.
    EXPECT_FLOAT_EQ(bar->SizeDelta().x, 500 - 1080);

    // Rotation and scale reach the corners; the hit test follows them.
    RectTransform* spun = MakeRect("s", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
    spun->SetLocalEulerAngles({0, 0, 90});
    spun->SetLocalScale({2, 2, 1});
    ExpectRect(spun->WorldRect(), {540 - 100, 960 - 200, 200, 400}, 1e-2f);
    // The turned and doubled rectangle is 200 wide and 400 high. 190 above the middle is within
    // the half height of 200, and 150 to the side is past the half width of 100; with the rotation
    // ignored both answers would be reversed.
    EXPECT_TRUE(spun->ContainsWorldPoint({540, 960 + 190}));
    EXPECT_FALSE(spun->ContainsWorldPoint({540 + 150, 960}));
    // Scaled to nothing, on either axis, it covers no point at all (not even its own middle).
    for (const Vector3 scale : {Vector3(0, 0, 1), Vector3(0, 2, 1), Vector3(2, 0, 1), Vector3(0, 0, 0)}) {
        // A zero scale has no inverse, so a world point cannot be taken back into local space and
        // the hit test needs an answer of its own.
        spun->SetLocalScale(scale);
        EXPECT_FALSE(spun->ContainsWorldPoint({540, 960}));
        EXPECT_FALSE(spun->ContainsWorldPoint({0, 0}));
    }
}

TEST_F(RectTest, ChildFollowsParentResizeAndKeepsAnchoredPositionWhenReparented) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel =
        MakeRect("panel", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400});
    RectTransform* child = MakeRect("c", panel, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1, 0});
    ExpectRect(child->WorldRect(), {540 + 200 - 60, 960 - 200 + 10, 50, 50});
    // The panel grows about its middle, so 200 more width moves its right edge, and the child, by
    // 100. No layout pass is asked for: the child must be right as soon as it is read.
    panel->SetSizeDelta({600, 400});
    ExpectRect(child->WorldRect(), {540 + 300 - 60, 960 - 200 + 10, 50, 50});
    // A direct move of the local position is a move of the anchored position.
    child->SetLocalPosition(child->LocalPosition() + Vector3(5, 0, 0));
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-5, 10));
    // Reparenting keeps the anchored values, not the place on screen: the same (-5, 10) is now
    // measured from the canvas corner, so the child goes from (785, 770) to (1025, 10).
    child->SetParent(&canvas->GetTransform(), true);
    EXPECT_EQ(child->AnchoredPosition(), Vector2(-5, 10));
    ExpectRect(child->WorldRect(), {1080 - 5 - 50, 10, 50, 50});
}

// A match of 0 follows the width ratio to 1080, 1 follows the height ratio to 1920, and 0.5 gives
// their geometric mean. In the last case the ratios are 2 and 0.5, which give 1; a plain average
// would give 1.25.
TEST_F(RectTest, ScalerBlendsWidthAndHeightMatch) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {{1080, 1920, 0, 1},
                 {540, 960, 0, 0.5f},
                 {1920, 1080, 0, 1920.0f / 1080},
                 {1920, 1080, 1, 1080.0f / 1920},
                 {2160, 960, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        Resize(c.w, c.h);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
        ExpectRect(canvas->Rect()->WorldRect(), {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)},
                   1e-2f);
    }
}

// The shell keeps its canvases on manager objects under the boot object: root canvases all the
// same, with nothing to warn about. A canvas inside another, or under a parent that moves it,
// does not cover the screen and is reported once.
TEST_F(RectTest, ACanvasUnderAPlainObjectCoversTheScreenAndOnlyMisplacedOnesAreReported) {
    ScopedLogCapture log;
    SceneObject* managers = SceneObject::Create("Managers");
    Canvas* kept = MakeCanvas("Kept");
    kept->GetTransform().SetParent(&managers->GetTransform());
    // Two frames rather than one, here and below, so that a warning repeated each frame would push
    // the count above one.
    Frames(2);
    ExpectRect(kept->Rect()->WorldRect(), {0, 0, 1080, 1920});
    EXPECT_EQ(log.Count(LogLevel::Warning, "Canvas"), 0u);

    Canvas* inner = MakeCanvas("Inner");
    inner->GetTransform().SetParent(&kept->GetTransform());
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Canvas 'Inner' is inside canvas 'Kept'"), 1u);

    managers->GetTransform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Canvas 'Kept' has a parent that moves"), 1u);
}

class LayoutGroupTest : public UiTest {};

TEST_F(LayoutGroupTest, VerticalListWithPaddingSpacingAndAFlexibleRow) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list =
        MakeRect("list", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 1000});
    auto* group = list->Owner().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: rows start 10 in, are 500 - 10 - 20 = 470 wide, and
    // the first begins 30 below the top.
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    group->SetChildForceExpand(true, false);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = MakeRect("row" + std::to_string(i), list, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
        rows[i]->Owner().AddComponent<LayoutElement>()->SetPreferredSize(-1, 100.0f + 50 * i);
    }
    rows[2]->Owner().GetComponent<LayoutElement>()->SetFlexibleSize(-1, 1);
    ui->UpdateLayout();
    const Rect l = list->WorldRect();  // (290, 460, 500, 1000)
    // Rows fill the width inside the padding and stack from the top with 5 between.
    ExpectRect(rows[0]->WorldRect(), {l.x + 10, l.YMax() - 30 - 100, 470, 100});
    ExpectRect(rows[1]->WorldRect(), {l.x + 10, l.YMax() - 30 - 100 - 5 - 150, 470, 150});
    // The flexible row takes what is left down to the bottom padding.
    ExpectRect(rows[2]->WorldRect(), {l.x + 10, l.y + 40, 470, 1000 - 30 - 40 - 100 - 150 - 10});
    // The preferred height counts the last row at its preferred 200, not at the 670 it was
    // stretched to, giving 530.
    EXPECT_FLOAT_EQ(group->PreferredSize(1), 30 + 40 + 100 + 150 + 200 + 10);

    // An inactive row leaves the layout; the rest close up.
    rows[0]->Owner().SetActive(false);
    ui->UpdateLayout();
    ExpectRect(rows[1]->WorldRect(), {l.x + 10, l.YMax() - 30 - 150, 470, 150});
}

TEST_F(LayoutGroupTest, GridFillsFromTheStartCornerWithAColumnCount) {
    Canvas* canvas = MakeCanvas();
    RectTransform* grid = MakeRect("grid", &canvas->GetTransform(), {0, 0}, {0, 0}, {}, {1000, 1000}, {0, 0});
    auto* g = grid->Owner().AddComponent<GridLayoutGroup>();
    g->SetCellSize({200, 100});
    g->SetSpacing({10, 20});
    g->SetPadding({5, 0, 15, 0});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    RectTransform* cells[5];
    for (int i = 0; i < 5; ++i) cells[i] = MakeRect("c" + std::to_string(i), grid, {}, {}, {}, {1, 1});
    ui->UpdateLayout();
    // Columns are 210 apart and rows 120 apart. Index 2 is the third column, 420 along; index 3
    // starts the second row, at 1000 - 15 - 220 = 765.
    ExpectRect(cells[0]->WorldRect(), {5, 1000 - 15 - 100, 200, 100});
    ExpectRect(cells[2]->WorldRect(), {5 + 420, 1000 - 15 - 100, 200, 100});
    ExpectRect(cells[3]->WorldRect(), {5, 1000 - 15 - 220, 200, 100});
    EXPECT_FLOAT_EQ(g->PreferredSize(1), 15 + 100 + 20 + 100);

    // The corner decides which cell comes first, not where the block sits: the block stays against
    // the top left padding.
    g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    ui->UpdateLayout();
    // Two rows: the first child sits in the bottom row's right-most cell of the block.
    ExpectRect(cells[0]->WorldRect(), {5 + 420, 1000 - 15 - 220, 200, 100});

    // The corner goes back first, so the check below depends on the constraint alone. Four cells
    // need 4 * 200 + 3 * 10 = 830 and a fifth would need 1040, so index 4 opens the second row.
    g->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    ui->UpdateLayout();
    // 995 units of width hold four 200-wide cells with 10 between.
    ExpectRect(cells[4]->WorldRect(), {5, 1000 - 15 - 220, 200, 100});
}

TEST_F(LayoutGroupTest, FitterGrowsScrollContentToItsRowsAndWrappedText) {
    Canvas* canvas = MakeCanvas();
    // Stretched over the canvas width and hung from the top by its pivot, so growth goes
    // downwards. The height of 10 is a starting value that the fitter replaces.
    RectTransform* content =
        MakeRect("content", &canvas->GetTransform(), {0, 1}, {1, 1}, {}, {0, 10}, {0.5f, 1});
    auto* group = content->Owner().AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildForceExpand(true, false);
    // Fits the height alone; the width stays with the anchors. The label's height depends on where
    // its lines break, so widths have to be settled before heights are worked out.
    content->Owner().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        RectTransform* row = MakeRect("row", content, {}, {}, {}, {10, 10});
        row->Owner().AddComponent<LayoutElement>()->SetPreferredSize(-1, 120);
    }
    RectTransform* label = MakeRect("label", content, {}, {}, {}, {10, 10});
    Text* text = label->Owner().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("A long line of words that must wrap onto several lines at this width");
    ui->UpdateLayout();
    const float textHeight = label->Rect().height;
    // Wrapped to the full 1080 width the sentence takes two lines: taller than one, less than three.
    EXPECT_GT(textHeight, 80);
    EXPECT_LT(textHeight, 150);
    EXPECT_FLOAT_EQ(label->Rect().width, 1080);
    // Five children have four gaps, so rows and gaps make 520 and the label adds the rest.
    EXPECT_NEAR(content->Rect().height, 4 * 120 + 4 * 10 + textHeight, 1e-2f);
    ExpectRect(content->WorldRect(), {0, 1920 - content->Rect().height, 1080, content->Rect().height}, 1e-2f);
}

}  // namespace
}  // namespace tb::testing
