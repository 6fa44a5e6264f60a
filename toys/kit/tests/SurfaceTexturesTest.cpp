/*
 * Measures painted wood and felt by brightness to check that they tile without a visible edge and
 * that boards differ in tone with dark lines between them. The checks compare sums over whole rows
 * or columns, so the grain of single texels does not decide the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Texture2D.h"
#include "toys/kit/SurfaceTextures.h"

namespace toykit {
namespace {

float Brightness(tb::Color c) {
    return (c.r + c.g + c.b) / 3.0f;
}

// Across the wrap the texture changes no more than between neighbouring texels inside it.
void ExpectSeamless(const tb::Texture2D& t) {
    const int w = t.Width(), h = t.Height();
    double inside = 0.0, acrossX = 0.0, acrossY = 0.0;
    for (int y = 0; y < h; ++y) {
        // The yardstick: the usual step between two neighbouring columns in the middle, one sample
        // per row.
        inside += std::fabs(Brightness(t.GetPixel(w / 2, y)) - Brightness(t.GetPixel(w / 2 + 1, y)));
        acrossX += std::fabs(Brightness(t.GetPixel(w - 1, y)) - Brightness(t.GetPixel(0, y)));
    }
    for (int x = 0; x < w; ++x) {
        acrossY += std::fabs(Brightness(t.GetPixel(x, h - 1)) - Brightness(t.GetPixel(x, 0)));
    }
    // Both sums hold h samples, so these are means. The added 0.01 keeps a nearly flat texture,
    // whose inner steps are close to zero, from failing on tiny differences.
    EXPECT_LT(acrossX / h, 3.0 * inside / h + 0.01) << t.Name();
    EXPECT_LT(acrossY / w, 3.0 * inside / h + 0.01) << t.Name();
}

TEST(SurfaceTexturesTest, WoodAndFeltRepeatWithoutASeam) {
    // Seam lines are turned off because a dark line at the wrap would count as a jump.
    ExpectSeamless(*MakeWoodTexture({.name = "plain wood", .width = 64, .height = 64, .seam = 0.0f}));
    ExpectSeamless(*MakeFeltTexture({.name = "felt", .size = 64}));
}

TEST(SurfaceTexturesTest, BoardsHaveTonesOfTheirOwnAndDarkSeams) {
    auto t = MakeWoodTexture({.width = 64, .height = 32, .boards = 4, .boardTone = 0.2f, .seam = 0.4f});
    float mean[4] = {};
    float seam = 0.0f, beside = 0.0f;
    for (int y = 0; y < 32; ++y) {
        // Four boards on 64 texels are 16 wide, so x / 16 gives the board: x = 35 falls in board
        // 2. Dividing by its 16 x 32 texels turns the sum into a mean.
        for (int x = 0; x < 64; ++x) mean[x / 16] += Brightness(t->GetPixel(x, y)) / (16 * 32);
        // Column 16 is the first of the second board, where its seam lies; column 17 is the plain
        // wood next to it.
        seam += Brightness(t->GetPixel(16, y));
        beside += Brightness(t->GetPixel(17, y));
    }
    float spread = 0.0f;
    for (int i = 1; i < 4; ++i) spread = std::max(spread, std::fabs(mean[i] - mean[0]));
    EXPECT_GT(spread, 0.01f);
    EXPECT_LT(seam, 0.8f * beside);
}

}  // namespace
}  // namespace toykit
