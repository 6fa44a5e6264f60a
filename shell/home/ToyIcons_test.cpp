#include "shell/home/ToyIcons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace {

struct Coverage {
    double opaque = 0;  // share of pixels at least half covered
    int edgeAlpha = 0;  // the most alpha on the bitmap's outermost ring of pixels
    int hues = 0;       // distinct coarse hues among the well-saturated opaque pixels
};

Coverage Measure(const tb::Bitmap& bitmap) {
    Coverage c;
    std::set<int> hues;
    const int w = bitmap.Width(), h = bitmap.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = bitmap.Pixel(x, y);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) c.edgeAlpha = std::max(c.edgeAlpha, int(px[3]));
            if (px[3] < 128) continue;
            c.opaque += 1;
            const int hi = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
            if (hi - lo < 90) continue;
            // Twelve hue sectors are enough to tell a red dome from a yellow one.
            const float r = px[0], g = px[1], b = px[2];
            const float hue = std::atan2(1.7320508f * (g - b), 2 * r - g - b);
            hues.insert(static_cast<int>(std::floor((hue + 3.1415927f) / 6.2831853f * 12.0f)) % 12);
        }
    }
    c.opaque /= double(w) * h;
    c.hues = static_cast<int>(hues.size());
    return c;
}

TEST(ToyIcons, EveryPictureFillsItsSquareWithoutTouchingTheEdgesAtAnySize) {
    for (ToyIcon icon : ToyIcons::All) {
        const std::string name(ToyIcons::Name(icon));
        const Coverage small = Measure(*ToyIcons::Paint(icon, 40));
        const Coverage large = Measure(*ToyIcons::Paint(icon, 240));
        EXPECT_GT(large.opaque, 0.3) << name << " is a picture, not a speck";
        EXPECT_EQ(large.edgeAlpha, 0) << name << " is cut off at the bitmap's edge";
        EXPECT_EQ(small.edgeAlpha, 0) << name;
        // Drawn in drawing units, a picture covers the same share of its square at every size.
        EXPECT_NEAR(small.opaque, large.opaque, 0.04) << name;
    }
}

TEST(ToyIcons, ThePicturesAreDistinctAndCarryTheirOwnColours) {
    std::set<std::string> names;
    std::set<std::string> pictures;
    for (ToyIcon icon : ToyIcons::All) {
        const std::string name(ToyIcons::Name(icon));
        EXPECT_TRUE(names.insert(name).second) << name;
        auto bitmap = ToyIcons::Paint(icon, 64);
        const auto* bytes = reinterpret_cast<const char*>(bitmap->Pixels());
        EXPECT_TRUE(pictures.insert(std::string(bytes, size_t(64) * 64 * 4)).second)
            << name << " repeats a picture";
        // Every picture but the gold star mixes at least two colours.
        EXPECT_GE(Measure(*bitmap).hues, icon == ToyIcon::Star ? 1 : 2) << name;
    }
}

TEST(ToyIcons, OneSpritePerPictureRasterisedAtTheDensityItIsShownAt) {
    auto sprite = ToyIcons::Get(ToyIcon::CatFace);
    EXPECT_EQ(sprite, ToyIcons::Get(ToyIcon::CatFace));
    EXPECT_NE(sprite, ToyIcons::Get(ToyIcon::TwoDice));
    const tb::UiSpriteFrame& frame = sprite->Frame(300);
    ASSERT_NE(frame.bitmap, nullptr);
    EXPECT_GE(frame.bitmap->Width(), 300) << "never an upscaled smaller rendering";
    EXPECT_EQ(frame.bitmap->Width(), frame.bitmap->Height());
}

}  // namespace
