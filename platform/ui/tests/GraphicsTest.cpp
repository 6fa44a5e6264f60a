/*
 * Checks what images, procedural sprites and text produce, along with UTF-8 decoding. Image and
 * text tests read the generated meshes and measure areas, edges and vertex counts, while sprite
 * tests read pixels from the painted frames. Rebuild counters show when a cached mesh was reused
 * or made again. The text tests need the UI fonts to be present, and the atlas test clears the
 * font's atlas when it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "platform/ui/sprites/Sprites.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace tb::testing {
namespace {

class GraphicsTest : public UiTest {
protected:
    void SetUp() override { canvas = MakeCanvas(); }
    // Area covered by a mesh, from its triangles.
    static float Area(const UiMesh& mesh) {
        // Half the cross product of two edges is a triangle's area. The absolute value makes
        // winding irrelevant, but overlapping triangles would count twice.
        float area = 0;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector2 a = mesh.vertices[mesh.indices[i]].position;
            const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    Canvas* canvas = nullptr;
};

TEST_F(GraphicsTest, FilledImagesCoverTheirShareOfTheRectangle) {
    Image* img = MakeImage("Fill", &canvas->GetTransform(), {}, {200, 100});
    img->SetType(Image::Type::Filled);
    // The whole rectangle is 200 x 100 = 20000, so most expected areas are simply the amount times
    // that: 0.6 gives 12000. The eighth of a turn instead cuts a right triangle with both legs 50,
    // from the centre to the bottom edge, which is 1250.
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.25f, 5000},
        {Image::FillMethod::Vertical, Image::Top, 0.6f, 12000},
        {Image::FillMethod::Radial360, Image::Top180, 0.5f, 10000},
        {Image::FillMethod::Radial360, Image::Bottom180, 0.125f,
         50 * 50 * 0.5f},  // a 45° wedge from the centre
        {Image::FillMethod::Radial180, Image::Bottom180, 0.5f, 10000},
        {Image::FillMethod::Radial90, Image::BottomLeft, 1.0f, 20000},
        {Image::FillMethod::Horizontal, Image::Left, 7.0f, 20000},  // clamped to 1
        {Image::FillMethod::Radial360, Image::Left180, -1.0f, 0},   // clamped to 0
    };
    for (const Case& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        EXPECT_NEAR(Area(img->Mesh(1)), c.area, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
        // The getter must report the clamped amount, so 7 reads back as at most 1 and -1 as at
        // least 0.
        EXPECT_GE(img->FillAmount(), 0.0f);
        EXPECT_LE(img->FillAmount(), 1.0f);
    }
    // Horizontal from the right keeps the right edge.
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(Image::Right);
    img->SetFillAmount(0.5f);
    // Starts far to the right so that the first vertex replaces it; an empty mesh would leave it
    // there and fail the check. The image runs from x -100 to 100 around its centre, so its right
    // half begins at 0.
    float minX = 1e9f;
    for (const UiVertex& v : img->Mesh(1).vertices) minX = std::min(minX, v.position.x);
    EXPECT_NEAR(minX, 0, 1e-3f);
}

TEST_F(GraphicsTest, SlicedPanelKeepsItsCornersAndShrinksThemWhenSmall) {
    Image* img = MakeImage("Panel", &canvas->GetTransform(), {}, {400, 200});
    img->SetSprite(Sprites::RoundedPanel(30));
    img->SetType(Image::Type::Sliced);
    const UiMesh& mesh = img->Mesh(1);
    // Nine quads of two triangles each, 54 indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // Corner quads are border-sized (radius + one unit of margin) whatever the rectangle.
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 31, 1e-3f);
    // Two borders of 31 need 62 units, more than the 40 available, so each corner shrinks to half
    // the rectangle, 20.
    img->Rect()->SetSizeDelta({40, 40});
    const UiMesh& small = img->Mesh(1);
    EXPECT_NEAR(small.vertices[2].position.x - small.vertices[0].position.x, 20, 1e-3f);
    // Meshes are cached: the same rectangle and density build nothing.
    const uint32_t builds = img->MeshBuilds();
    img->Mesh(1);
    // A tint change alone must not cost a mesh rebuild.
    img->SetColor(Color::red());
    img->Mesh(1);
    EXPECT_EQ(img->MeshBuilds(), builds);
}

TEST_F(GraphicsTest, ProceduralSpritesAreDrawnAtTheDensityShownAndCached) {
    std::shared_ptr<UiSprite> gear = Sprites::Get(Icon::Gear);
    // Compares pointers: a second request returns the same sprite, not an equal copy.
    EXPECT_EQ(gear, Sprites::Get(Icon::Gear));
    const UiSpriteFrame& f64 = gear->Frame(64);
    const UiSpriteFrame& f60 = gear->Frame(60);
    EXPECT_EQ(&f64, &f60) << "densities share half-octave steps";
    EXPECT_GE(f64.bitmap->Width(), 64);
    const UiSpriteFrame& f300 = gear->Frame(300);
    EXPECT_GE(f300.bitmap->Width(), 300) << "never upscaled";
    // A half-octave step is a factor of about 1.414, so rounding up to the next step stays under
    // 1.42 times the request, here 426 pixels.
    EXPECT_LT(f300.bitmap->Width(), 300 * 1.42f);
    // One frame serves both 64 and 60, and the second serves 300.
    EXPECT_EQ(gear->CachedFrameCount(), 2u);

    // A circle icon: opaque in the middle, clear in the corner, one soft pixel at the edge.
    const Bitmap& circle = *Sprites::Get(Icon::Circle)->Frame(128).bitmap;
    const int n = circle.Width();
    EXPECT_EQ(circle.Pixel(n / 2, n / 2)[3], 255);
    EXPECT_EQ(circle.Pixel(1, n - 2)[3], 0);
    // Walks from the centre to the right edge and counts alphas from 41 to 214, which are neither
    // nearly clear nor nearly solid. A blurred edge would give a longer run of them.
    int partial = 0;
    for (int x = n / 2; x < n; ++x) {
        const int a = circle.Pixel(x, n / 2)[3];
        if (a > 40 && a < 215) ++partial;
    }
    EXPECT_LE(partial, 2) << "the edge is crisp";

    // The six faces run from red to green.
    const Bitmap& angry = *Sprites::GetFace(Face::Angry)->Frame(64).bitmap;
    // The static cache still holds the sprite after the temporary pointer is gone, so the bitmap
    // reference stays usable.
    const Bitmap& relaxed = *Sprites::GetFace(Face::Relaxed)->Frame(64).bitmap;
    const int m = angry.Width();
    // Channel 0 is red and channel 1 green. The column is the middle one and the row lies halfway
    // between the centre and an edge.
    EXPECT_GT(angry.Pixel(m / 2, m * 3 / 4)[0], angry.Pixel(m / 2, m * 3 / 4)[1]);
    EXPECT_GT(relaxed.Pixel(m / 2, m * 3 / 4)[1], relaxed.Pixel(m / 2, m * 3 / 4)[0]);
    EXPECT_EQ(Sprites::FaceForCalm(0), Sprites::GetFace(Face::Angry));
    EXPECT_EQ(Sprites::FaceForCalm(1), Sprites::GetFace(Face::Relaxed));
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::u32string{U'a', U'é', U'€', U'\U0001F600'}));
    EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string{U'\uFFFD'}) << "cut short";
    // Each rejected byte gets its own replacement character, so two bytes give two.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'})) << "overlong";
    // The three surrogate bytes are replaced one by one, and decoding picks up again at the valid
    // "x".
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), (std::u32string{U'\uFFFD', U'\uFFFD', U'\uFFFD', U'x'}))
        << "surrogate";
}

class TextTest : public GraphicsTest {
protected:
    // Anchors at the parent's centre keep the label's size fixed, and its mesh coordinates run
    // around the label's own centre.
    Text* MakeText(const std::string& s, Vector2 size) {
        RectTransform* rt = MakeRect("Label", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        Text* t = rt->Owner().AddComponent<Text>();
        t->SetText(s);
        return t;
    }
};

TEST_F(TextTest, WrapsTruncatesAndBestFitsToTheRectangle) {
    // Stops the test at once, since the measurements below mean nothing without a font.
    ASSERT_NE(FontLibrary::Regular(), nullptr) << "the build copies the UI fonts";
    Text* t = MakeText("one two three four five six seven", {300, 1000});
    t->SetFontSize(40);
    EXPECT_GE(t->VisibleLineCount(), 3);
    // Kept for the comparison below, where a shorter rectangle must show fewer lines than the full
    // wrapped text.
    const int wrapped = t->VisibleLineCount();
    t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(t->VisibleLineCount(), 1);
    t->SetHorizontalOverflow(Text::HorizontalOverflow::Wrap);
    t->Rect()->SetSizeDelta({300, 100});  // room for two lines of 40
    EXPECT_EQ(t->VisibleLineCount(), 2);
    EXPECT_LT(t->VisibleLineCount(), wrapped);

    // Best fit: the largest size that fits, within its bounds.
    t->SetText("Play");
    t->SetBestFit(true, 10, 200);
    t->Rect()->SetSizeDelta({400, 100});
    const float fitted = t->ResolvedFontSize();
    EXPECT_GT(fitted, 50);
    EXPECT_LE(fitted, 100);
    // Even size 10 is too big for 4 x 4, yet the lower bound still wins over fitting.
    t->Rect()->SetSizeDelta({4, 4});
    EXPECT_EQ(t->ResolvedFontSize(), 10) << "nothing fits: the minimum";

    // Bold text is wider than regular; the mesh has one quad per visible glyph.
    t->SetBestFit(false);
    t->SetFontSize(40);
    t->Rect()->SetSizeDelta({1000, 100});
    // Axis 0 is the width, compared at the same font size for both styles.
    const float regular = t->PreferredSize(0);
    t->SetFontStyle(Text::FontStyle::Bold);
    EXPECT_GT(t->PreferredSize(0), regular);
    t->SetText("a b");
    // Two visible letters with four vertices each; the space adds none.
    EXPECT_EQ(t->Mesh(1).vertices.size(), 8u);
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRectangle) {
    Text* t = MakeText("Hi", {600, 300});
    t->SetFontSize(50);
    auto bounds = [&] {
        // The bounds start inside out, so the first vertex sets both corners.
        Vector2 lo(1e9f, 1e9f), hi(-1e9f, -1e9f);
        for (const UiVertex& v : t->Mesh(1).vertices) {
            lo = Vector2::Min(lo, v.position);
            hi = Vector2::Max(hi, v.position);
        }
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    };
    t->SetAlignment(TextAnchor::UpperLeft);
    const Rect ul = bounds();
    // A 600 x 300 rectangle around the origin has its left edge at -300 and its top at 150. The
    // tolerances leave room for the gaps between glyph outlines and the line box.
    EXPECT_NEAR(ul.XMin(), -300, 8);
    EXPECT_NEAR(ul.YMax(), 150, 15);
    t->SetAlignment(TextAnchor::LowerRight);
    const Rect lr = bounds();
    EXPECT_NEAR(lr.XMax(), 300, 8);
    EXPECT_NEAR(lr.YMin(), -150, 15);
    t->SetAlignment(TextAnchor::MiddleCenter);
    const Rect mc = bounds();
    EXPECT_NEAR(mc.Center().x, 0, 4);
    EXPECT_NEAR(mc.Center().y, 0, 10);
}

TEST_F(TextTest, AtlasGrowthRebuildsTextMeshes) {
    std::shared_ptr<Font> font = FontLibrary::Regular();
    Text* t = MakeText("Atlas", {600, 200});
    t->Mesh(1);
    const uint32_t builds = t->MeshBuilds();
    const uint32_t generation = font->AtlasGeneration();
    // Enough big glyphs to overflow the first page.
    std::u32string many;
    // The 94 printable ASCII characters, without the space.
    for (char32_t c = 33; c < 127; ++c) many.push_back(c);
    // Tries larger sizes only until the generation changes, from 100 up to 280 at most.
    for (int size = 100; font->AtlasGeneration() == generation && size < 300; size += 20)
        font->Prepare(many, size);
    // Without a new generation the rebuild check below would prove nothing, so the test stops
    // here.
    ASSERT_NE(font->AtlasGeneration(), generation);
    t->Mesh(1);
    // Exactly one more build: the text itself did not change, only the atlas its glyphs refer to.
    EXPECT_EQ(t->MeshBuilds(), builds + 1);
    // The font comes from the shared library, so the large glyphs are cleared rather than left for
    // later tests.
    font->ClearAtlas();
}

}  // namespace
}  // namespace tb::testing
