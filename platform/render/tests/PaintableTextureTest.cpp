#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/render/PaintableTexture.h"

namespace tb {
namespace {

// The smallest rectangle round every pixel whose bytes differ.
RectInt Changed(const std::vector<uint8_t>& before, const Texture2D& t) {
    RectInt box;
    const std::vector<uint8_t>& after = t.PixelBytes();
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            const size_t i = (static_cast<size_t>(y) * t.Width() + x) * 4;
            if (std::equal(after.begin() + i, after.begin() + i + 4, before.begin() + i)) continue;
            box = RectInt::Union(box, RectInt{x, y, 1, 1});
        }
    }
    return box;
}

struct StampCase {
    const char* name;
    Vector2 uv;
    float radius;
    float hardness;
    bool erase;
    RectInt within;  // where the change must stay (the texture's edge clips it)
};

class StampBounds : public testing::TestWithParam<StampCase> {};

// The rectangle a stamp reports (and marks for upload) is exactly the pixels it changed, clipped
// at the texture's edges and corners.
TEST_P(StampBounds, ReportExactlyThePixelsChanged) {
    const StampCase& c = GetParam();
    PaintableTexture paint(64, 32, Color(0.2f, 0.6f, 0.9f, 1));
    paint.GetTexture()->OnUploaded();  // as if a device held it: from now on regions count
    const std::vector<uint8_t> before = paint.GetTexture()->PixelBytes();
    Brush brush;
    brush.radius = c.radius;
    brush.hardness = c.hardness;
    brush.color = Color(1, 0, 0);
    brush.erase = c.erase;
    const RectInt reported = paint.Stamp(c.uv, brush);
    const RectInt changed = Changed(before, *paint.GetTexture());
    EXPECT_EQ(reported, changed);
    EXPECT_EQ(paint.GetTexture()->PendingRegion(), changed);
    EXPECT_EQ(RectInt::Union(changed, c.within), c.within) << "changed pixels outside the brush";
    if (!c.within.Empty()) {
        EXPECT_FALSE(changed.Empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paint, StampBounds,
    testing::Values(
        // 64 × 32 pixels; uv (0.5, 0.5) is pixel corner (32, 16).
        StampCase{"middle", {0.5f, 0.5f}, 4, 1, false, {28, 12, 8, 8}},
        StampCase{"soft middle off the grid", {0.52f, 0.47f}, 6, 0, false, {27, 8, 14, 14}},
        StampCase{"left edge", {0.0f, 0.5f}, 5, 1, false, {0, 11, 5, 10}},
        StampCase{"top right corner", {1.0f, 1.0f}, 6, 0.5f, false, {58, 26, 6, 6}},
        StampCase{"bottom left corner", {0.01f, 0.02f}, 3, 1, false, {0, 0, 4, 4}},
        StampCase{"wider than the texture", {0.5f, 0.5f}, 100, 1, false, {0, 0, 64, 32}},
        StampCase{"beyond the right edge", {1.3f, 0.5f}, 5, 1, false, {}},
        StampCase{"a single pixel", {0.5f + 0.25f / 64, 0.5f + 0.25f / 32}, 0, 1, false, {32, 16, 1, 1}},
        StampCase{"erasing at an edge", {0.5f, 1.0f}, 4, 1, true, {28, 28, 8, 4}}),
    [](const testing::TestParamInfo<StampCase>& p) { return test::ParamName(p.param.name); });

TEST(PaintableTexture, BrushesBlendEraseAndJoinTheirRegionsUntilUploaded) {
    PaintableTexture paint(32, 32, Color::white());
    auto& t = *paint.GetTexture();
    EXPECT_TRUE(t.PendingRegion().Empty()) << "never uploaded: the whole texture goes";
    t.OnUploaded();

    Brush hard;
    hard.radius = 3;
    hard.hardness = 1;
    hard.color = Color(1, 0, 0);
    const RectInt a = paint.StampAt({8, 8}, hard);
    EXPECT_EQ(t.GetPixel(8, 8), Color(1, 0, 0)) << "an opaque hard brush covers its middle";
    Brush half = hard;
    half.opacity = 0.5f;
    half.color = Color(0, 0, 1);
    const RectInt b = paint.StampAt({24, 20}, half);
    const Color mixed = t.GetPixel(24, 20);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 1.0f, 0.01f);
    EXPECT_EQ(t.PendingRegion(), RectInt::Union(a, b)) << "regions join until the next upload";

    Brush eraser = hard;
    eraser.erase = true;
    eraser.opacity = 0.75f;
    paint.StampAt({8, 8}, eraser);
    EXPECT_NEAR(t.GetPixel(8, 8).a, 0.25f, 0.01f);
    EXPECT_NEAR(t.GetPixel(8, 8).r, 1.0f, 0.01f) << "erasing takes coverage, not colour";

    // Painting what is already there changes nothing and sends nothing.
    t.OnUploaded();
    paint.StampAt({24, 20}, Brush{3, 1, Color(1, 1, 1, 0), 1, false});
    EXPECT_TRUE(paint.StampAt({30, 3}, Brush{2, 1, Color::white(), 1, false}).Empty());
    EXPECT_TRUE(t.PendingRegion().Empty());

    // A whole Apply pending wins over any region.
    paint.Fill(Color::black());
    paint.StampAt({4, 4}, hard);
    EXPECT_TRUE(t.PendingRegion().Empty());
}

// A fast drag between two frames leaves a line with no gaps between its stamps.
TEST(PaintableTexture, AStrokeLeavesNoGaps) {
    PaintableTexture paint(128, 64, Color::white());
    Brush brush;
    brush.radius = 2;
    brush.hardness = 1;
    const RectInt all = paint.Stroke({0.1f, 0.2f}, {0.9f, 0.8f}, brush);
    for (int i = 1; i <= 100; ++i) {
        const float s = 0.1f + 0.8f * i / 100.0f, v = 0.2f + 0.6f * i / 100.0f;
        const int x = static_cast<int>(s * 128), y = static_cast<int>(v * 64);
        ASSERT_LT(paint.GetTexture()->GetPixel(x, y).r, 0.5f) << "gap at " << x << "," << y;
        EXPECT_EQ(RectInt::Union(all, RectInt{x, y, 1, 1}), all);
    }
}

// Chalk: the bare texels are fixed by position, so going over a mark again darkens what took
// chalk but never fills the grain in; a texel outside the brush stays untouched.
TEST(PaintableTexture, AGrainyBrushLeavesTheSameTexelsBareHoweverOftenItPasses) {
    PaintableTexture paint(64, 64, Color::black());
    const Texture2D& t = *paint.GetTexture();
    Brush chalk;
    chalk.radius = 24;
    chalk.hardness = 1;
    chalk.color = Color::white();
    chalk.grain = 0.35f;
    auto bare = [&t] {
        std::vector<bool> out;
        for (int y = 22; y < 42; ++y) {
            for (int x = 22; x < 42; ++x) out.push_back(t.GetPixel(x, y).r < 0.01f);
        }
        return out;
    };
    paint.StampAt({32, 32}, chalk);
    const std::vector<bool> first = bare();
    const auto share = static_cast<float>(std::count(first.begin(), first.end(), true)) / first.size();
    EXPECT_GT(share, 0.15f);
    EXPECT_LT(share, 0.55f);
    const float once = t.GetPixel(32, 32).r;
    for (int i = 0; i < 12; ++i) paint.StampAt({31.0f + 0.2f * i, 32.5f - 0.1f * i}, chalk);
    EXPECT_EQ(bare(), first);
    EXPECT_EQ(t.GetPixel(2, 2), Color::black());
    if (once > 0.0f) {
        EXPECT_GE(t.GetPixel(32, 32).r, once);
    }
    // Without grain the same brush covers every texel of its middle.
    Brush plain = chalk;
    plain.grain = 0;
    paint.StampAt({32, 32}, plain);
    const std::vector<bool> none = bare();
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
}

TEST(PaintableTexture, RefusesTexturesItCannotPaint) {
    ScopedLogCapture log;
    PaintableTexture floats(Texture2D::Create(8, 8, Texture::Format::RGBA16F));
    EXPECT_EQ(log.Count(LogLevel::Error, "PaintableTexture"), 1u);
    EXPECT_TRUE(floats.StampAt({4, 4}, Brush{}).Empty());
    PaintableTexture none(nullptr);
    EXPECT_TRUE(none.Stamp({0.5f, 0.5f}, Brush{}).Empty());
    PaintableTexture fine(8, 8);
    EXPECT_TRUE(fine.StampAt({std::nanf(""), 1}, Brush{}).Empty());
}

}  // namespace
}  // namespace tb
