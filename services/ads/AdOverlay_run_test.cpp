// A toy launched from the running game, drawn on the software rasteriser: the interstitial that
// comes first is on the screenshot.
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>
#include <vector>

#include "services/testing/GameProcess.h"

namespace {

struct Pixel {
    int r, g, b;
};

// The middle of the bottom edge and the middle of the upper half of a screenshot taken a second
// after a toy was launched nine seconds into a run.
struct Shot {
    Pixel bottom;
    Pixel upper;
};

Shot LaunchAndShoot(GameProcess& game, const std::vector<std::string>& extra) {
    const std::string shot = (game.Dir() / "ad.png").string();
    const std::string script =
        game.WriteFile("ad.script", "wait 9\nlaunch Game_63\nwait 1\nscreenshot " + shot + "\nquit\n");
    std::vector<std::string> args = {"--size", "270x480", "--seed", "3", "--script", script};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(game.Run(args, ""), 0) << game.Output();
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    if (!data) {
        ADD_FAILURE() << "no screenshot: " << game.Output();
        return {};
    }
    // Rows count from the top of the image.
    auto at = [&](float x, float y) {
        const unsigned char* p =
            data + (static_cast<int>(y * height) * width + static_cast<int>(x * width)) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    const Shot result{at(0.5f, 0.95f), at(0.5f, 0.3f)};
    stbi_image_free(data);
    return result;
}

TEST(AdOverlayRunTest, TheInterstitialBeforeAToyIsOnTheScreenshot) {
    GameProcess game("overlay");
    const Shot shot = LaunchAndShoot(game, {});
    EXPECT_LT(shot.bottom.r + shot.bottom.g + shot.bottom.b, 120) << "the dark backdrop covers the toy";
    EXPECT_GT(shot.upper.r, 200) << "the ad's yellow card";
    EXPECT_GT(shot.upper.g, 170);
    EXPECT_LT(shot.upper.b, 160);
}

TEST(AdOverlayRunTest, WithAdsOffTheToyComesStraightAway) {
    GameProcess game("adsoff");
    const Shot shot = LaunchAndShoot(game, {"--ads", "off"});
    EXPECT_GT(shot.upper.r + shot.upper.g + shot.upper.b, 500) << "the toy's light background, no ad";
    bool impression = false;
    for (const auto& line : game.EventLines()) impression = impression || line["event"] == "ad_impression";
    EXPECT_FALSE(impression);
}

}  // namespace
