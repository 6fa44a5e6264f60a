#include "shell/home/ToyIcons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/ui/sprites/Sdf.h"
#include "platform/ui/sprites/SdfPainter.h"
#include "shell/testing/PictureCoverage.h"

namespace {

// As large as the toys draw theirs (the bead ball reaches 0.86): the frame's sticker edge and
// shadow must still stay off the bitmap's edges.
float FullDisc(tb::Vector2 p) {
    return tb::Sdf::Circle(p, 0.86f);
}
void PaintRed(tb::SdfPainter& painter) {
    painter.Fill(FullDisc, tb::Color(1, 0, 0));
}
void PaintBlue(tb::SdfPainter& painter) {
    painter.Fill(FullDisc, tb::Color(0, 0, 1));
}
constexpr tb::SdfPicture kRedDisc{"test red disc", FullDisc, PaintRed};

std::string Bytes(const tb::Bitmap& bitmap) {
    return std::string(reinterpret_cast<const char*>(bitmap.Pixels()),
                       size_t(bitmap.Width()) * bitmap.Height() * 4);
}

TEST(ToyIcons, TheFrameKeepsAPictureOffTheEdgesAtAnySize) {
    for (const tb::SdfPicture& picture : {kRedDisc, ToyIcons::Fallback()}) {
        const std::string name(picture.name);
        const PictureCoverage small = PictureCoverage::Of(*ToyIcons::Paint(picture, 40));
        const PictureCoverage large = PictureCoverage::Of(*ToyIcons::Paint(picture, 240));
        EXPECT_GT(large.opaque, 0.3) << name;
        EXPECT_EQ(large.edgeAlpha, 0) << name << " is cut off at the bitmap's edge";
        EXPECT_EQ(small.edgeAlpha, 0) << name;
        // Drawn in drawing units, a picture covers the same share of its square at every size.
        EXPECT_NEAR(small.opaque, large.opaque, 0.04) << name;
    }
    // The sticker edge is white around the art: just outside the disc, on the middle row.
    auto bitmap = ToyIcons::Paint(kRedDisc, 224);
    const uint8_t* rim = bitmap->Pixel(224 / 2 + 89, 112);
    EXPECT_EQ(rim[3], 255);
    EXPECT_GT(std::min({rim[0], rim[1], rim[2]}), 240) << "white";
}

TEST(ToyIcons, APictureThatCannotBeDrawnShowsTheGoldStar) {
    const std::string star = Bytes(*ToyIcons::Paint(ToyIcons::Fallback(), 64));
    EXPECT_EQ(Bytes(*ToyIcons::Paint(tb::SdfPicture{}, 64)), star);
    EXPECT_EQ(Bytes(*ToyIcons::Paint(tb::SdfPicture{"no paint", FullDisc, nullptr}, 64)), star);
    EXPECT_EQ(ToyIcons::Get(tb::SdfPicture{}), ToyIcons::Get(ToyIcons::Fallback()));
}

TEST(ToyIcons, OneSpritePerPictureRasterisedAtTheDensityItIsShownAt) {
    auto sprite = ToyIcons::Get(kRedDisc);
    EXPECT_EQ(sprite, ToyIcons::Get(kRedDisc));
    EXPECT_NE(sprite, ToyIcons::Get(tb::SdfPicture{"test blue disc", FullDisc, PaintBlue}));
    const tb::UiSpriteFrame& frame = sprite->Frame(300);
    ASSERT_NE(frame.bitmap, nullptr);
    EXPECT_GE(frame.bitmap->Width(), 300) << "never an upscaled smaller rendering";
    EXPECT_EQ(frame.bitmap->Width(), frame.bitmap->Height());
}

}  // namespace
