/*
 * Draws random colours and turns them into shades that darken in one channel, working in 0-255
 * values and dividing only at the end.
 */
#include "toys/Game_67/ColorRamp.h"

#include <array>

#include "platform/base/Random.h"

namespace Game_67 {

DrawnColor DrawColor() {
    // Whole values 0-255: 256 would not fit a channel, and whole values give ties a real chance.
    const int r = tb::Random::Range(0, 256);
    const int g = tb::Random::Range(0, 256);
    const int b = tb::Random::Range(0, 256);
    return {r, g, b};
}

tb::Color ToColor(DrawnColor drawn) {
    return tb::Color(static_cast<float>(drawn.r) / 255.0f, static_cast<float>(drawn.g) / 255.0f,
                     static_cast<float>(drawn.b) / 255.0f, 1.0f);
}

// For (200, 100, 50) with 4 steps, each step is 200 / 3 * 2 / 4 = 33.3, so red runs 200, 166.7,
// 133.3 while green and blue stay. A `count` of zero gives an empty list, which is not the same as
// no ramp.
std::optional<std::vector<tb::Color>> Ramp(DrawnColor drawn, int count, int steps) {
    const std::array<int, 3> c = {drawn.r, drawn.g, drawn.b};
    int top = -1;
    for (int k = 0; k < 3; ++k) {
        // Strict comparisons with both other channels mean at most one k can pass; for (90, 90,
        // 10) none does.
        if (c[static_cast<size_t>(k)] > c[static_cast<size_t>((k + 1) % 3)] &&
            c[static_cast<size_t>(k)] > c[static_cast<size_t>((k + 2) % 3)])
            top = k;
    }
    if (top < 0 || steps <= 0) return std::nullopt;
    const auto v = static_cast<float>(c[static_cast<size_t>(top)]);
    const float step = v / 3.0f * 2.0f / static_cast<float>(steps);
    std::vector<tb::Color> shades;
    for (int i = 0; i < count; ++i) {
        std::array<float, 3> channel = {static_cast<float>(c[0]), static_cast<float>(c[1]),
                                        static_cast<float>(c[2])};
        // Item 0 is the drawn colour itself. While `count` is no more than `steps`, the channel
        // stays above a third of its start.
        channel[static_cast<size_t>(top)] = v - step * static_cast<float>(i);
        shades.emplace_back(channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, 1.0f);
    }
    return shades;
}

}  // namespace Game_67
