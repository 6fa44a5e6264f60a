// A toy launched from the running game, drawn on the software rasteriser: the interstitial that
// comes first is on the screenshot.
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb_image.h>

#include <string>

#include "services/testing/GameProcess.h"

namespace {

struct Pixel {
    int r, g, b;
};

TEST(AdOverlayRunTest, TheInterstitialBeforeAToyIsOnTheScreenshot) {
    GameProcess game("overlay");
    const std::string shot = (game.Dir() / "ad.png").string();
    const std::string script =
        game.WriteFile("ad.script", "wait 9\nlaunch Game_63\nwait 1\nscreenshot " + shot + "\nquit\n");
    ASSERT_EQ(game.Run({"--size", "270x480", "--seed", "3", "--script", script}, ""), 0) << game.Output();
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(data, nullptr) << "no screenshot: " << game.Output();
    // Rows from the top of the image.
    auto at = [&](float x, float y) {
        const unsigned char* p =
            data + (static_cast<int>(y * height) * width + static_cast<int>(x * width)) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    const Pixel backdrop = at(0.5f, 0.95f);
    const Pixel card = at(0.5f, 0.7f);
    stbi_image_free(data);
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 120) << "the dark backdrop covers the toy";
    EXPECT_GT(card.r, 200) << "the ad's yellow card";
    EXPECT_GT(card.g, 170);
    EXPECT_LT(card.b, 160);
}

}  // namespace
