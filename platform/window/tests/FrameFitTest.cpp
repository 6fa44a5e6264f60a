#include <gtest/gtest.h>

#include "platform/window/FrameFit.h"

namespace tb {
namespace {

TEST(FrameFit, AWindowOfAnotherShapeShowsTheLargestFrameOfTheNearestShapeCentred) {
    constexpr float kWidest = 540.0f / 960.0f;
    constexpr float kTallest = 9.0f / 21.0f;
    struct Case {
        int width, height;
        PixelRect frame;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},  // the design frame fills its window
        {1080, 1920, {0, 0, 1080, 1920}},
        {1080, 2400, {0, 0, 1080, 2400}},  // a 20:9 phone is a shape the game lays out for
        {900, 700, {253, 0, 394, 700}},    // landscape: bars left and right
        {1280, 1024, {352, 0, 576, 1024}},
        {960, 540, {328, 0, 304, 540}},
        {400, 1000, {0, 33, 400, 933}},  // taller than the tallest phone: bars above and below
        {1, 1, {0, 0, 1, 1}},
        {0, 0, {0, 0, 1, 1}},  // a minimised window still gives a frame
        {5000, 2, {2499, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        const PixelRect f = FitFrame(c.width, c.height, kWidest, kTallest);
        EXPECT_EQ(f, c.frame) << c.width << "x" << c.height << " gives " << f.x << "," << f.y << " "
                              << f.width << "x" << f.height;
    }
    EXPECT_EQ(FitFrame(900, 700, 0, 0), (PixelRect{0, 0, 900, 700}))
        << "no shapes given: any window is whole";
}

}  // namespace
}  // namespace tb
